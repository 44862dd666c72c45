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

// `text` with every byte that starts no valid UTF-8 character replaced by
// U+FFFD.
std::string ValidUtf8(std::string_view text);

// Reads a binary-format stream back into store values. Objects may be
// referenced before they are defined and class metadata may be reused by
// later records. Values the game does not use are kept as Foreign values so
// that they are written back unchanged; text that is not valid UTF-8 has its
// bad sequences replaced by U+FFFD. A stream whose records cannot be read (a
// short read, an unknown record, a length past the end) throws DecodeError;
// so does a value that cannot be built (a dangling or circular reference, a
// bool byte other than 0 or 1), except that DecodeStore drops only the section
// holding it. Work and memory stay proportional to the input, whatever
// lengths the input claims.
class NrbfReader {
  public:
    // A section that could not be built and was left out.
    struct DroppedSection {
        std::string name;
        std::string reason;
    };
    struct Store {
        Map map;
        std::vector<DroppedSection> dropped;
    };

    // A stream whose root object is a hash map.
    static Map DecodeMap(std::string_view bytes);
    // A store: a root hash map of sections, each built on its own, so that one
    // damaged section costs that section alone.
    static Store DecodeStore(std::string_view bytes);
    // A stream with any root the store can hold.
    static Value Decode(std::string_view bytes);

  private:
    struct Member {
        enum class Kind : uint8_t { Null, NullRun, Primitive, Ref } kind = Kind::Null;
        nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Null;
        int32_t ref = 0;
        uint64_t bits = 0;  // primitive value, or the length of a run of nulls
        size_t offset = 0;
        std::string raw;  // a primitive's bytes as they stand in the stream
    };
    // A member's or an element's type; a class names its library by id.
    struct TypeRef {
        nrbf::BinaryType type = nrbf::BinaryType::Object;
        nrbf::PrimitiveType primitive = nrbf::PrimitiveType::Null;
        std::string className;
        int32_t libraryId = 0;
    };
    struct ClassMeta {
        std::string name;
        int32_t libraryId = 0;  // 0 for a system class
        bool system = true;
        std::vector<std::string> memberNames;
        std::vector<nrbf::BinaryType> types;
        std::vector<nrbf::PrimitiveType> primitives;  // parallel to types
        std::vector<TypeRef> typeRefs;                // parallel to types
    };
    struct Node {
        enum class Kind : uint8_t { String, Class, PrimitiveArray, ObjectArray, BinaryArray };
        Kind kind = Kind::String;
        size_t offset = 0;
        std::string text;
        size_t meta = 0;
        std::vector<Member> members;  // class members or array elements
        nrbf::PrimitiveType elementType = nrbf::PrimitiveType::Null;
        int32_t length = 0;
        std::string raw;       // the elements' bytes of an array of primitives
        bool strings = false;  // an object array written as a string array
        // BinaryArray.
        uint8_t arrayType = 0;
        std::vector<int32_t> lengths;
        std::vector<int32_t> lowerBounds;
        TypeRef element;
        bool resolving = false;
    };

    explicit NrbfReader(std::string_view bytes);
    Value Run();
    void ParseAll();
    Store ResolveStore();

    // Parsing.
    void ParseHeader();
    void ParseLibrary(size_t start);
    int32_t ParseObject(nrbf::RecordType type, size_t start, int depth);
    void ParseClassInfo(ClassMeta& meta, int32_t& id);
    void ParseMemberTypes(ClassMeta& meta);
    TypeRef ParseTypeInfo(nrbf::BinaryType type);
    void ParseBinaryArray(Node& node, int32_t& id, size_t start, int depth);
    void ReadElements(Node& node, uint64_t count, int depth);
    void ReadVariablePrimitives(Node& node, uint64_t count, size_t start);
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
    bool HasPlainKeys(Node& node, const ClassMeta& meta);
    Value ResolveForeignObject(Node& node, const ClassMeta& meta, int depth);
    Value ResolveForeignArray(Node& node, int depth);
    Value PrimitiveValue(const Member& m);
    Value BoolArrayOf(const std::string& raw, size_t offset);
    TypeInfo Info(const TypeRef& ref, size_t offset) const;
    std::string LibraryName(int32_t id, size_t offset) const;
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
