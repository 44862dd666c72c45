#pragma once

namespace rr {

class Image;
class RectTransform;
class Text;

// One racer's row on the scoreboard.
struct ScoreContainer {
    Text* scoreTxt = nullptr;  // "150pts"
    RectTransform* container = nullptr;
    int score = 0;
    Text* placement = nullptr;  // "1", "2" or "3"
    Text* name = nullptr;       // also the racer's identity for the outcome
    Image* placeColor = nullptr;
    float recordTime = 0;  // race time in seconds
};

}  // namespace rr
