// The section-file reader under arbitrary bytes, whole and section by
// section: a damaged or hostile file must end in a DecodeError or a dropped
// section, never a crash, a hang or another exception.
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

namespace {

[[noreturn]] void Fail(const char* what, const char* detail = "") {
    std::fprintf(stderr, "%s%s\n", what, detail);
    std::abort();
}

// The store's own reader: each section built on its own. Whatever it keeps
// must be writable and read back the same, and it keeps everything the
// whole-file reader accepted.
void CheckStore(std::string_view bytes, const Zorvad::Map* whole) {
    Zorvad::NrbfReader::Store store;
    try {
        store = Zorvad::NrbfReader::DecodeStore(bytes);
    } catch (const Zorvad::DecodeError&) {
        if (whole) Fail("the store reader refused a file the whole-file reader accepted");
        return;
    }
    for (const auto& dropped : store.dropped)
        if (store.map.Find(dropped.name))
            Fail("a dropped section was kept: ", dropped.name.c_str());
    if (whole) {
        if (!store.dropped.empty()) Fail("a section of a readable file was dropped");
        if (!(store.map == *whole)) Fail("the store reader read a readable file differently");
    }
    const std::string again = Zorvad::NrbfWriter::Encode(store.map);
    Zorvad::NrbfReader::Store back;
    try {
        back = Zorvad::NrbfReader::DecodeStore(again);
    } catch (const Zorvad::DecodeError& e) {
        Fail("the sections kept were written back unreadable: ", e.what());
    }
    if (!back.dropped.empty()) Fail("a section kept was dropped when read back");
    if (!(back.map == store.map)) Fail("the sections kept changed when written back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Zorvad::Value value;
    bool decoded = true;
    try {
        value = Zorvad::NrbfReader::Decode(bytes);
    } catch (const Zorvad::DecodeError&) {
        decoded = false;
    }
    const Zorvad::Map* map = decoded ? value.As<Zorvad::Map>() : nullptr;
    CheckStore(bytes, map);
    if (!map) return 0;
    const std::string again = Zorvad::NrbfWriter::Encode(*map);
    Zorvad::Map back;
    try {
        back = Zorvad::NrbfReader::DecodeMap(again);
    } catch (const Zorvad::DecodeError& e) {
        Fail("a map the reader accepted was written back unreadable: ", e.what());
    }
    if (!(back == *map)) Fail("a map the reader accepted changed when written back");
    return 0;
}
