// The section-file reader under arbitrary bytes: a damaged or hostile file
// must end in a DecodeError, never a crash, a hang or another exception.
// What the reader accepts must also survive our writer unchanged, so a file
// the game reads is a file it can write back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/DecodeError.h"
#include "services/NrbfReader.h"
#include "services/NrbfWriter.h"
#include "services/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Zorvad::Value value;
    try {
        value = Zorvad::NrbfReader::Decode(bytes);
    } catch (const Zorvad::DecodeError&) {
        return 0;
    }
    const Zorvad::Map* map = value.As<Zorvad::Map>();
    if (!map) return 0;
    const std::string again = Zorvad::NrbfWriter::Encode(*map);
    Zorvad::Map back;
    try {
        back = Zorvad::NrbfReader::DecodeMap(again);
    } catch (const Zorvad::DecodeError& e) {
        std::fprintf(stderr, "a map the reader accepted was written back unreadable: %s\n",
                     e.what());
        std::abort();
    }
    if (!(back == *map)) {
        std::fprintf(stderr, "a map the reader accepted changed when written back\n");
        std::abort();
    }
    return 0;
}
