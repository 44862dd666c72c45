/*
 * Formats a tween id as text, quoting text ids so that they differ from integer ones.
 */
#include "platform/tween/TweenId.h"

namespace rr {

std::string TweenId::ToString() const {
    switch (kind_) {
        case Kind::None:
            return "(no id)";
        case Kind::Int:
            return std::to_string(int_);
        case Kind::Text:
            return "\"" + text_ + "\"";
    }
    return {};
}

}  // namespace rr
