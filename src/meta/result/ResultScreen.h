#pragma once

#include "ui/screens/Screen.h"

namespace julienne {

/// The base of the level and day result screens: two hooks, run when the screen object is made and when it goes.
class ResultScreen : public Screen {
public:
    void OnCreate() override { OnCreated(); }
    void OnDestroy() override { OnDestroyed(); }

protected:
    virtual void OnCreated() {}
    virtual void OnDestroyed() {}
};

/// A result screen for a failed level; nothing opens it.
class DefaultFailResultScreen final : public ResultScreen {
public:
    DefaultFailResultScreen() { currentScreenType = ScreenType::DefaultResultScreenFail; }
};

}  // namespace julienne
