#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace rr {

// A tween id: none, an integer or a text. Ids compare by kind and value, so
// the integer 99 and the text "99" are different ids.
class TweenId {
  public:
    enum class Kind : uint8_t { None, Int, Text };

    TweenId() = default;
    TweenId(int value) : kind_(Kind::Int), int_(value) {}
    // A null text is no id.
    TweenId(const char* text) : kind_(text ? Kind::Text : Kind::None), text_(text ? text : "") {}
    TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TweenId(const std::string& text) : kind_(Kind::Text), text_(text) {}

    Kind kind() const { return kind_; }
    bool empty() const { return kind_ == Kind::None; }
    bool isInt() const { return kind_ == Kind::Int; }
    bool isText() const { return kind_ == Kind::Text; }
    int intValue() const { return int_; }
    const std::string& text() const { return text_; }

    bool operator==(const TweenId& o) const {
        if (kind_ != o.kind_) return false;
        if (kind_ == Kind::Int) return int_ == o.int_;
        return kind_ == Kind::None || text_ == o.text_;
    }

    // 99 or "99", for logs and test messages.
    std::string ToString() const;

  private:
    Kind kind_ = Kind::None;
    int int_ = 0;
    std::string text_;
};

}  // namespace rr
