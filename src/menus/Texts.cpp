/*
 * Fetches texts and their writing style from the hub's language object at each call.
 */
#include "menus/Texts.h"

#include "shell/PersistentScript.h"

namespace tumbrix {

const std::string& localText(std::string_view pKey) { return hub().language().getString(pKey); }

const engine::Writing& localWriting() { return hub().language().GetCurrentLanguage().writing; }

}  // namespace tumbrix
