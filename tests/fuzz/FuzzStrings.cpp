/*
 * Parses arbitrary bytes as language strings, asking for English, and drops the result.
 */
#include "fuzz/Fuzz.h"
#include "shell/Lang.h"

void tumbrix::fuzz(std::string_view pBytes) { Lang::parse(pBytes, "English"); }
