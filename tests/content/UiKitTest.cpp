#include <gtest/gtest.h>

#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace rr {
namespace {

// A caption laid over a button, the way every screen labels its buttons: the
// tap on the words reaches the button.
TEST_F(UiFixture, LabelsAndHeadingsOverAButtonLetTheTapThrough) {
    UiKit kit(engine.scene());
    RectTransform* rt = Element("play", canvas, {400, 200});
    kit.Picture(rt, nullptr, Color::White(), true);
    int clicks = 0;
    rt->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // Later siblings, drawn over the button and covering it.
    kit.LabelAt("caption", canvas, {0, 0}, {600, 300}, "PLAY", 60, Color::White());
    kit.Heading(Element("title", canvas, {600, 300}), "RANGE", 80, Color::White());
    Start();
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace rr
