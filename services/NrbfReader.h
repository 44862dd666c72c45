#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/DecodeError.h"
#include "services/NrbfFormat.h"
#include "services/Value.h"

namespace Zorvad {

// Reads a binary-format stream back into store values. Objects may be
// referenced before they are defined and class metadata may be reused by
// later records; anything the store does not keep, or any damage (a short
// read, an unknown record, a length past the end, a dangling or circular
// reference), throws DecodeError. Work and memory stay proportional to the
// input, whatever lengths the input claims.
class NrbfReader {
  public:
    // A stream whose root object is a hash map.
    static Map DecodeMap(std::string_view bytes);
    // A stream with any root the store can hold.
    static Value Decode(std::string_view bytes);

  private:
    struct Member {
        enum class Kind : uint8_t { Null, NullRun, Primitive, Ref } kind = Kind::Null;
        nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Null;
        int32_t ref = 0;
        uint64_t bits = 0;  // primitive value, or the length of a run of nulls
        size_t offset = 0;
    };
    struct ClassMeta {
        std::string name;
        std::vector<std::string> memberNames;
        std::vector<nrbf::BinaryType> types;
        std::vector<nrbf::PrimitiveType> primitives;  // parallel to types
    };
    struct Node {
        enum class Kind : uint8_t { String, Class, PrimitiveArray, ObjectArray };
        Kind kind = Kind::String;
        size_t offset = 0;
        std::string text;
        size_t meta = 0;
        std::vector<Member> members;  // class members or array elements
        nrbf::PrimitiveType elementType = nrbf::PrimitiveType::Null;
        int32_t length = 0;
        BoolArray bools;
        bool resolving = false;
    };

    explicit NrbfReader(std::string_view bytes);
    Value Run();

    // Parsing.
    void ParseHeader();
    void ParseLibrary(size_t start);
    int32_t ParseObject(nrbf::RecordType type, size_t start, int depth);
    void ParseClassInfo(ClassMeta& meta, int32_t& id);
    void ParseMemberTypes(ClassMeta& meta);
    void UntypedMembers(ClassMeta& meta);
    void CheckLibrary(int32_t id, size_t start);
    size_t AddMeta(int32_t id, ClassMeta meta, size_t start);
    void ReadMembers(Node& node, const ClassMeta& meta, int depth);
    Member ReadValueRecord(int depth, bool inArray);
    Member ReadPrimitive(nrbf::PrimitiveType type);
    nrbf::PrimitiveType ReadPrimitiveType(const char* what);
    void AddNode(int32_t id, Node node);

    // Reading bytes; each throws when the input is too short.
    void Need(size_t n, const char* what) const;
    uint8_t U8(const char* what);
    int32_t I32(const char* what);
    std::string Str(const char* what);
    size_t left() const { return bytes_.size() - pos_; }

    // Building values.
    Value Resolve(const Member& m, int depth);
    Value ResolveObject(int32_t id, size_t from, int depth);
    Map ResolveHashtable(Node& node, const ClassMeta& meta, int depth);
    Node& ArrayMember(const Node& table, const ClassMeta& meta, const char* name);
    std::vector<Value> ResolveArray(Node& array, int depth);
    void Spend(uint64_t units, size_t offset);

    [[noreturn]] void Fail(const std::string& what, size_t offset) const;

    std::string_view bytes_;
    size_t pos_ = 0;
    int32_t rootId_ = 0;
    // A deque, so a class being read keeps its metadata while records nested
    // in its members add more.
    std::deque<ClassMeta> metas_;
    std::map<int32_t, size_t> metaOf_;  // object id -> its class metadata
    std::map<int32_t, std::string> libraries_;
    std::vector<Node> nodes_;
    // Ordered maps: ids come from the input, so no hash collisions to exploit.
    std::map<int32_t, size_t> objects_;  // object id -> node
    uint64_t budget_ = 0;
};

}  // namespace Zorvad
