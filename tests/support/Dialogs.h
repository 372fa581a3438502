#pragma once

#include "engine/ui/Canvas.h"
#include "menus/OtherOptionContainerScript.h"
#include "replay/Driver.h"

// Working the dialogs by touch. Widgets have the names that assets/templates/dialogs.json gives them.

namespace tumbrix {

bool isDialogOpen(Driver& pGame);
/// Throws `engine::Error` if none is open.
engine::Canvas& frontDialog(Driver& pGame);
const std::string& textOf(Driver& pGame, const char* pLabel);

/// Taps a button of the dialog in front, and runs until the hub has acted on it.
void tapButton(Driver& pGame, const char* pButton);

/// Presses a button of the intro's options row for as long as a finger would.
void pressOption(Driver& pGame, OtherOptionItemScript::ITEM_TYPES pOption);

}  // namespace tumbrix
