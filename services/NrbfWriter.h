#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "services/NrbfFormat.h"
#include "services/Value.h"

namespace Zorvad {

// Writes a store map as one binary-format stream, laid out the way the
// standard .NET formatter lays out a Hashtable graph: the root map first, then
// every referenced object (key and value arrays, bool arrays, kind values,
// nested maps) in the order it was first referenced.
class NrbfWriter {
  public:
    static std::string Encode(const Map& root);

  private:
    struct Pending {
        enum class What { Keys, Values, Bools, Rewarded, Map, Foreign } what;
        int32_t id;
        const Map* map = nullptr;
        const BoolArray* bools = nullptr;
        RewardedType rewarded = RewardedType::None;
        const Foreign* foreign = nullptr;
    };

    NrbfWriter() = default;
    void Run(const Map& root);
    int32_t Schedule(Pending p);

    void WriteHashtable(int32_t id, const Map& map);
    void WriteKeys(int32_t id, const Map& map);
    void WriteValues(int32_t id, const Map& map);
    void WriteBools(int32_t id, const BoolArray& bools);
    void WriteRewarded(int32_t id, RewardedType type);
    void WriteElement(const Value& value);
    void WriteElements(const std::vector<Value>& items);
    void WriteNulls(int32_t count);
    // Values the game does not use, written back as they were read.
    void WriteForeign(int32_t id, const Foreign& f);
    void WriteForeignObject(int32_t id, const Foreign& f);
    void WriteTypeInfo(const TypeInfo& info);
    void WritePrimitiveBytes(const Value& value, uint8_t primitive);
    int32_t LibraryId(const std::string& name);

    void Record(nrbf::RecordType type) { Byte(static_cast<uint8_t>(type)); }
    void Byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void Int32(int32_t v);
    void Single(float v);
    void String(std::string_view s);
    static int32_t Length(size_t n);

    std::string out_;
    std::deque<Pending> queue_;
    int32_t nextId_ = 1;
    int32_t hashtableMetaId_ = 0;  // object carrying the hash map's class metadata
    int32_t rewardedMetaId_ = 0;   // object carrying the kind's class metadata
    int32_t libraryId_ = 0;
    std::map<std::string, int32_t> libraries_;  // libraries written so far, by name
};

// Bucket count a .NET Hashtable has after `count` inserts into a new table;
// recorded as HashSize so another reader sizes its table as we would.
int32_t HashtableBucketsFor(size_t count);

}  // namespace Zorvad
