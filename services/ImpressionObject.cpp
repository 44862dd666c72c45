/*
 * Parse turns a JSON ad impression report into an object of text fields, each fetched by
 * FieldText, and Revenue reads the number out of its text on demand. A missing or oddly typed
 * field does not fail the parse; input that is not a JSON object does.
 */
#include "services/ImpressionObject.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Zorvad {

namespace {

// Missing and null both give empty text, and a string comes without its quotes. Other values are
// written as JSON, so the number 5 gives "5".
std::string FieldText(const nlohmann::json& report, const char* key) {
    auto it = report.find(key);
    if (it == report.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

}  // namespace

std::optional<ImpressionObject> ImpressionObject::Parse(std::string_view json, std::string* error) {
    // The `false` turns exceptions off, so bad input comes back as a discarded value.
    const nlohmann::json report = nlohmann::json::parse(json, nullptr, false);
    if (report.is_discarded() || !report.is_object()) {
        if (error) *error = report.is_discarded() ? "not JSON" : "not a JSON object";
        return std::nullopt;
    }
    ImpressionObject o;
    o.adunit_id = FieldText(report, "adunit_id");
    o.adunit_name = FieldText(report, "adunit_name");
    o.adunit_format = FieldText(report, "adunit_format");
    o.app_version = FieldText(report, "app_version");
    o.id = FieldText(report, "id");
    o.currency = FieldText(report, "currency");
    o.publisher_revenue = FieldText(report, "publisher_revenue");
    o.network_name = FieldText(report, "network_name");
    o.network_placement_id = FieldText(report, "network_placement_id");
    o.adgroup_id = FieldText(report, "adgroup_id");
    o.adgroup_name = FieldText(report, "adgroup_name");
    o.adgroup_type = FieldText(report, "adgroup_type");
    o.adgroup_priority = FieldText(report, "adgroup_priority");
    o.country = FieldText(report, "country");
    o.precision = FieldText(report, "precision");
    return o;
}

std::optional<float> ImpressionObject::Revenue() const {
    // The report always writes a '.' decimal point, whatever the device's locale.
    const char* begin = publisher_revenue.data();
    const char* end = begin + publisher_revenue.size();
    float v = 0;
    const auto [stop, ec] = std::from_chars(begin, end, v);
    // The whole text must be a number: "0.01 USD" stops early and gives nullopt, as does the empty
    // text of a missing field. from_chars also accepts "inf" and "nan", which the finite test
    // turns away.
    if (ec != std::errc() || stop != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace Zorvad
