/*
 * A component that writes each lifecycle hook it receives into a journal owned by the test;
 * recorders given the same vector therefore show the order of calls across objects.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace rr::test {

// Records every hook it receives into a shared journal, as "name:hook".
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>* journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        ++frames;
        // Frames are counted either way but journalled only on request, so they do not crowd the
        // other hooks.
        if (logFrames) Note("frame");
    }
    void OnDestroy() override { Note("destroy"); }

    int frames = 0;
    bool logFrames = false;

  private:
    void Note(const char* hook) { journal_->push_back(name_ + ":" + hook); }
    std::vector<std::string>* journal_;
    std::string name_;
};

}  // namespace rr::test
