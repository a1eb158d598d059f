#pragma once

#include "engine/entities/System.h"
#include "framework/app/App.h"
#include "framework/app/ui/UIManager.h"

namespace Tolvex {

/// First in each simulation step: reads the input, and gives it to the UI.
class InputUpdateSystem : public engine::System {
protected:
    void OnUpdate() override {
        if (UIManager* ui = App::TryUI()) ui->UpdateInputs();
    }
};

/// First in the presentation group: animates the UI and lays it out.
class UIUpdateSystem : public engine::System {
protected:
    void OnUpdate() override {
        if (UIManager* ui = App::TryUI()) ui->UpdateUI();
    }
};

}  // namespace Tolvex
