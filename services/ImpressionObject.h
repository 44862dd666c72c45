#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Zorvad {

// One impression report of the ad service, field for field as its JSON keys.
struct ImpressionObject {
    std::string adunit_id;
    std::string adunit_name;
    std::string adunit_format;
    std::string app_version;
    std::string id;
    std::string currency;
    std::string publisher_revenue;
    std::string network_name;
    std::string network_placement_id;
    std::string adgroup_id;
    std::string adgroup_name;
    std::string adgroup_type;
    std::string adgroup_priority;
    std::string country;
    std::string precision;

    // Reads a report. A missing or null key reads as empty text, a number or
    // boolean as its JSON text. Nothing (and the reason) when the text is not
    // a JSON object.
    static std::optional<ImpressionObject> Parse(std::string_view json,
                                                 std::string* error = nullptr);

    // publisher_revenue as a number, if it is one.
    std::optional<float> Revenue() const;
};

}  // namespace Zorvad
