#include <cstdlib>

#include "fuzz/Fuzz.h"
#include "shell/GameData.h"

/// Whatever loads must survive being saved and loaded again.
void tumbrix::fuzz(std::string_view pBytes) {
    const GameData data = decodeGameData(pBytes);
    if (decodeGameData(encodeGameData(data)) != data) std::abort();
}
