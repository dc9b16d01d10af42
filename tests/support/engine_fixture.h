#pragma once
// A fresh engine per test, and a component that records which hooks ran.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class EngineTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    engine::Engine engine;
    void Frames(int count, double dt = 0.1) { engine.RunFrames(count, dt); }
};

// Writes "<name>.<Hook>" into a shared journal.
class Recorder : public engine::Component {
public:
    Recorder() = default;
    Recorder(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    Recorder(const Recorder&) = default;

    std::vector<std::string>* journal_ = nullptr;
    std::string label_;

protected:
    void Note(const char* hook) {
        if (journal_) journal_->push_back(label_ + "." + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace enginetest
