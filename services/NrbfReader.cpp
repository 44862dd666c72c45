/*
 * Decodes a binary object stream into values in two passes. ParseAll walks the bytes once and
 * fills tables of libraries, class layouts and object nodes, keeping references as ids because an
 * object may be referenced before its record appears. The Resolve methods then start at the root
 * id and build values from those tables: hash maps, kinds, strings and bool arrays become native
 * values, and what has no native form is carried as Foreign. Failures throw DecodeError with a
 * byte offset; DecodeStore catches those met while one section's value is built, so the other
 * sections survive.
 */
#include "services/NrbfReader.h"

#include <fmt/format.h>

#include <set>

namespace Zorvad {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

namespace {

// Deeper than any store (store map, section, nested map) by a wide margin;
// keeps hostile nesting from exhausting the stack.
constexpr int kMaxDepth = 64;

// Wording for error messages. The enum has a fixed underlying type, so casting a byte outside its
// list is well defined and falls past the switch: 18 gives "unknown record type 18".
std::string RecordName(uint8_t type) {
    switch (static_cast<RecordType>(type)) {
        case RecordType::SerializedStreamHeader:
            return "stream header";
        case RecordType::ClassWithId:
            return "class with id";
        case RecordType::SystemClassWithMembers:
            return "system class with members";
        case RecordType::ClassWithMembers:
            return "class with members";
        case RecordType::SystemClassWithMembersAndTypes:
            return "system class with members and types";
        case RecordType::ClassWithMembersAndTypes:
            return "class with members and types";
        case RecordType::BinaryObjectString:
            return "string";
        case RecordType::BinaryArray:
            return "binary array";
        case RecordType::MemberPrimitiveTyped:
            return "typed primitive";
        case RecordType::MemberReference:
            return "reference";
        case RecordType::ObjectNull:
            return "null";
        case RecordType::MessageEnd:
            return "end";
        case RecordType::BinaryLibrary:
            return "library";
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
            return "run of nulls";
        case RecordType::ArraySinglePrimitive:
            return "primitive array";
        case RecordType::ArraySingleObject:
            return "object array";
        case RecordType::ArraySingleString:
            return "string array";
        case RecordType::MethodCall:
            return "method call";
        case RecordType::MethodReturn:
            return "method return";
    }
    return fmt::format("unknown record type {}", type);
}

// A plain C string, since ReadPrimitive passes it on to Need as the label of the bytes it wants.
const char* PrimitiveName(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    return "?";
}

// Bytes of one value of a fixed-size primitive, 0 for the variable ones.
size_t FixedSize(PrimitiveType t) {
    // The width decides how far the position moves: five Int32 values take 20 bytes. A wrong width
    // would put the reads that follow out of step.
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Char and Decimal end up here: a char takes one to four bytes, a decimal is text with a
        // length prefix. The array readers test for 0 before dividing by the size and send such
        // arrays to ReadVariablePrimitives.
        default:
            return 0;
    }
}

// The records that define an object with an id. The list must stay in step with the cases of
// ParseObject: a type added here alone would be passed to it and fail as unsupported.
bool IsObjectRecord(uint8_t t) {
    switch (static_cast<RecordType>(t)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
        case RecordType::BinaryArray:
            return true;
        default:
            return false;
    }
}

// "Zorvad.RewardedType", "Some.Other.RewardedType", "Outer+RewardedType".
bool NamesRewardedType(std::string_view cls) {
    // The part after the last dot or plus decides. "Outer+RewardedType" is cut at 5 and leaves
    // "RewardedType"; "MyRewardedType" has no cut, is compared whole and does not match.
    const size_t cut = cls.find_last_of(".+");
    const std::string_view last = cut == std::string_view::npos ? cls : cls.substr(cut + 1);
    return last == nrbf::kRewardedTypeName;
}

// Bytes of a UTF-8 sequence that starts with `lead` and is valid so far, or
// 0 when no valid sequence starts there (overlong forms, surrogates and code
// points past U+10FFFF are not valid).
size_t Utf8Length(std::string_view s, size_t i) {
    const auto at = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t lead = at(i);
    if (lead < 0x80) return 1;
    size_t n = 0;
    // These limits apply to the second byte alone; later bytes may take the full range 80 to BF.
    // Narrowing them after certain leads rejects the invalid forms: E0 80 80 is overlong, its
    // second byte being below A0, and ED A0 80 is a surrogate, its second byte being above 9F.
    uint8_t lo = 0x80, hi = 0xBF;
    // C0 and C1 could only start overlong forms of ASCII, and 80 to BF are continuation bytes, so
    // neither group is accepted as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Tested before the following bytes are read, so a sequence cut off by the end of the text
    // counts as invalid and nothing past the end is touched.
    if (i + n > s.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

// Clears a flag however the building of a value ends.
class Resolving {
  public:
    // The flag is held by reference, so the node must outlive the guard. Clearing it in the
    // destructor matters when an exception passes through: ResolveStore goes on after a failed
    // section, and a flag left set would make a later reference to the same object look like a
    // cycle.
    explicit Resolving(bool& flag) : flag_(flag) { flag_ = true; }
    ~Resolving() { flag_ = false; }
    Resolving(const Resolving&) = delete;
    Resolving& operator=(const Resolving&) = delete;

  private:
    bool& flag_;
};

}  // namespace

// Copies well-formed characters whole and replaces bad bytes one at a time, so the result can be
// longer than the input: 61 FF becomes 61 EF BF BD.
std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = Utf8Length(text, i);
        // Stepping a single byte lets the scan pick up again at the next valid lead. A cut-off E2
        // 82 at the end gives two replacement characters.
        if (n == 0) {
            out.append("\xEF\xBF\xBD");  // U+FFFD for each byte that starts no character
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

// All or nothing, unlike DecodeStore: an error anywhere in the tree reaches the caller. A root
// hash map with keys other than strings or kinds comes back from Run as Foreign and is refused
// here as well.
Map NrbfReader::DecodeMap(std::string_view bytes) {
    NrbfReader r(bytes);
    Value root = r.Run();
    Map* map = root.As<Map>();
    if (!map)
        r.Fail(fmt::format("the root object is a {}, not a hash map", KindName(root.kind())), 0);
    return std::move(*map);
}

Value NrbfReader::Decode(std::string_view bytes) {
    NrbfReader r(bytes);
    return r.Run();
}

// ParseAll has to run first, as ResolveStore works from its tables. What ParseAll throws ends the
// whole decoding, because after a malformed record the start of the next one is unknown.
NrbfReader::Store NrbfReader::DecodeStore(std::string_view bytes) {
    NrbfReader r(bytes);
    r.ParseAll();
    return r.ResolveStore();
}

NrbfReader::Store NrbfReader::ResolveStore() {
    Store store;
    auto it = objects_.find(rootId_);
    if (it == objects_.end())
        Fail(fmt::format("reference to object {}, which the stream never defines", rootId_), 0);
    Node& node = nodes_[it->second];
    // The root is taken apart here and not by ResolveObject, which would build the map in one go
    // and lose all of it at the first error.
    if (node.kind != Node::Kind::Class || metas_[node.meta].name != nrbf::kHashtableClass) {
        // Resolved just to name its kind in the message; if that fails too, its own error is
        // thrown instead.
        Value root = ResolveObject(rootId_, 0, 0);
        Fail(fmt::format("the root object is a {}, not a hash map", KindName(root.kind())), 0);
    }
    const ClassMeta& meta = metas_[node.meta];
    // Marks the root as being built, as ResolveObject would, so that a section referring back to
    // the root map is caught as a cycle.
    Resolving guard(node.resolving);
    Node& keysNode = ArrayMember(node, meta, "Keys");
    Node& valuesNode = ArrayMember(node, meta, "Values");
    if (keysNode.length != valuesNode.length)
        Fail(fmt::format("hash map with {} keys and {} values", keysNode.length, valuesNode.length),
             node.offset);
    // Resolved outside the try below, so a name that cannot be built fails the whole store:
    // without its name a section could be neither kept nor listed as dropped.
    std::vector<Value> keys = ResolveArray(keysNode, 1);
    // Each section is built on its own: a damaged one is left out, the rest kept.
    Resolving valuesGuard(valuesNode.resolving);
    size_t index = 0;
    std::set<Key> seen;
    auto add = [&](Value value, const std::string* reason) {
        const size_t i = index++;
        Key key;
        if (auto* text = keys[i].As<std::string>())
            key = std::move(*text);
        else if (auto* r = keys[i].As<RewardedType>())
            key = *r;
        else
            Fail(fmt::format("section name {} is a {}; names are strings", i,
                             KindName(keys[i].kind())),
                 keysNode.offset);
        if (!seen.insert(key).second)
            Fail(fmt::format("section {} appears twice", KeyText(key)), keysNode.offset);
        // A reason means the value could not be built. The name goes to the dropped list and the
        // map gets no entry, which sets a damaged section apart from one whose value is null.
        if (reason) {
            store.dropped.push_back({KeyText(key), *reason});
            return;
        }
        store.map.entries_.push_back({std::move(key), std::move(value)});
    };
    for (const Member& m : valuesNode.members) {
        if (m.kind == Member::Kind::NullRun) {
            // A run stands for several values, so each null is added by itself and takes up one
            // name: a run of 3 covers three sections.
            for (uint64_t k = 0; k < m.bits; ++k) add(Value(), nullptr);
            continue;
        }
        try {
            add(Resolve(m, 2), nullptr);
        } catch (const DecodeError& e) {
            // The guards inside the failed section have cleared their flags by now, so objects it
            // shares with later sections can still be built. The budget it used is not given back.
            const std::string reason = e.what();
            add(Value(), &reason);
        }
    }
    return store;
}

// The budget for Spend grows with the input: 1000 bytes allow 16 * 1000 + 4096 = 20096 units. The
// constant part leaves room for very small streams.
NrbfReader::NrbfReader(std::string_view bytes)
    : bytes_(bytes), budget_(16 * static_cast<uint64_t>(bytes.size()) + 4096) {}

Value NrbfReader::Run() {
    ParseAll();
    return ResolveObject(rootId_, 0, 0);
}

// Takes the outermost records in turn; objects nested in others are read by recursion below
// ParseObject. Whether the root id and the references lead to an object is checked only while
// resolving.
void NrbfReader::ParseAll() {
    ParseHeader();
    for (;;) {
        if (left() == 0) Fail("the stream ends before its end record", pos_);
        const size_t start = pos_;
        const uint8_t type = U8("record type");
        if (type == static_cast<uint8_t>(RecordType::MessageEnd)) break;
        if (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
            ParseLibrary(start);
        } else if (IsObjectRecord(type)) {
            ParseObject(static_cast<RecordType>(type), start, 0);
        } else {
            Fail(fmt::format("unexpected {} record between objects", RecordName(type)), start);
        }
    }
    if (left() != 0) Fail(fmt::format("{} stray bytes after the end record", left()), pos_);
}

void NrbfReader::ParseHeader() {
    if (left() == 0) Fail("the stream is empty", 0);
    const uint8_t type = U8("record type");
    if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
        Fail(fmt::format("the stream starts with a {} record, not the stream header",
                         RecordName(type)),
             0);
    rootId_ = I32("root id");
    // Read to step over its four bytes; the value is not used.
    I32("header id");
    const int32_t major = I32("major version");
    const int32_t minor = I32("minor version");
    if (major != 1 || minor != 0)
        Fail(fmt::format("format version {}.{} is not 1.0", major, minor), 0);
}

void NrbfReader::ParseLibrary(size_t start) {
    const int32_t id = I32("library id");
    std::string name = Str("library name");
    if (!libraries_.emplace(id, std::move(name)).second)
        Fail(fmt::format("library id {} defined twice", id), start);
}

// A class record must name a library that has already been read. A library named in a member's or
// element's type is looked up later, by LibraryName.
void NrbfReader::CheckLibrary(int32_t id, size_t start) {
    if (!libraries_.contains(id))
        Fail(fmt::format("class names library {}, which no earlier record defines", id), start);
}

// Stores a class layout under the id of the object that introduced it, so a later ClassWithId
// record can name that id and leave out the names and types. Accepting an id twice would redirect
// those lookups to another layout.
size_t NrbfReader::AddMeta(int32_t id, ClassMeta meta, size_t start) {
    if (metaOf_.contains(id)) Fail(fmt::format("object id {} defined twice", id), start);
    metas_.push_back(std::move(meta));
    metaOf_[id] = metas_.size() - 1;
    return metas_.size() - 1;
}

// Runs once the whole record has been read, so nested objects enter the table before the one that
// holds them. A repeated id would make references to it ambiguous.
void NrbfReader::AddNode(int32_t id, Node node) {
    if (objects_.contains(id)) Fail(fmt::format("object id {} defined twice", id), node.offset);
    nodes_.push_back(std::move(node));
    objects_[id] = nodes_.size() - 1;
}

// Reads one object record whose type byte is already taken, and returns its id for the caller to
// keep as a reference. Nested objects arrive with the depth raised by one, which bounds the
// recursion: depth 64 is still read, 65 fails.
int32_t NrbfReader::ParseObject(RecordType type, size_t start, int depth) {
    if (depth > kMaxDepth) Fail("objects are nested too deeply", start);
    Node node;
    node.offset = start;
    int32_t id = 0;
    switch (type) {
        case RecordType::BinaryObjectString:
            node.kind = Node::Kind::String;
            id = I32("string id");
            node.text = Str("string");
            break;
        case RecordType::ClassWithId: {
            node.kind = Node::Kind::Class;
            id = I32("object id");
            const int32_t metaId = I32("metadata id");
            auto it = metaOf_.find(metaId);
            if (it == metaOf_.end())
                Fail(fmt::format("object {} reuses the class of object {}, which no earlier "
                                 "record defines",
                                 id, metaId),
                     start);
            if (metaOf_.contains(id)) Fail(fmt::format("object id {} defined twice", id), start);
            node.meta = it->second;
            // The new id leads to the same layout, so later records may name either object. If
            // object 5 brought the layout and 9 reuses it, a record naming 9 finds it too.
            metaOf_[id] = node.meta;
            ReadMembers(node, metas_[node.meta], depth);
            break;
        }
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers: {
            node.kind = Node::Kind::Class;
            ClassMeta meta;
            ParseClassInfo(meta, id);
            const bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                               type == RecordType::ClassWithMembersAndTypes;
            if (typed)
                ParseMemberTypes(meta);
            else
                UntypedMembers(meta);
            // In the stream the library id stands after the member types and before the values, so
            // it cannot be read with the class info. System class records have none.
            if (type == RecordType::ClassWithMembersAndTypes ||
                type == RecordType::ClassWithMembers) {
                meta.libraryId = I32("library id");
                meta.system = false;
                CheckLibrary(meta.libraryId, start);
            }
            // The layout is added before the values are read, because a nested member may already
            // reuse it through this object's id, as when an object holds another of its own class.
            node.meta = AddMeta(id, std::move(meta), start);
            ReadMembers(node, metas_[node.meta], depth);
            break;
        }
        case RecordType::ArraySinglePrimitive: {
            node.kind = Node::Kind::PrimitiveArray;
            id = I32("array id");
            node.length = I32("array length");
            if (node.length < 0) Fail(fmt::format("negative array length {}", node.length), start);
            node.elementType = ReadPrimitiveType("array element type");
            const size_t size = FixedSize(node.elementType);
            const auto n = static_cast<size_t>(node.length);
            if (size == 0) {
                ReadVariablePrimitives(node, n, start);
                break;
            }
            // Dividing what is left avoids relying on a product that could overflow. With 20 bytes
            // left and 8-byte values, 20 / 8 = 2, so an array of 3 fails before its data is
            // copied.
            if (n > left() / size)
                Fail(fmt::format("array of {} {} values needs {} bytes, {} left", n,
                                 PrimitiveName(node.elementType), n * size, left()),
                     start);
            node.raw.assign(bytes_.substr(pos_, n * size));
            pos_ += n * size;
            break;
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            node.kind = Node::Kind::ObjectArray;
            id = I32("array id");
            node.length = I32("array length");
            if (node.length < 0) Fail(fmt::format("negative array length {}", node.length), start);
            // Both array kinds are read alike; the flag lets ResolveForeignArray tell them apart
            // again when it fills in the Foreign kind.
            node.strings = type == RecordType::ArraySingleString;
            ReadElements(node, static_cast<uint64_t>(node.length), depth);
            break;
        }
        case RecordType::BinaryArray:
            ParseBinaryArray(node, id, start, depth);
            break;
        default:
            Fail(fmt::format("unsupported {} record", RecordName(static_cast<uint8_t>(type))),
                 start);
    }
    AddNode(id, std::move(node));
    return id;
}

void NrbfReader::ReadElements(Node& node, uint64_t n, int depth) {
    // Every element takes at least one byte, except that a run of nulls is
    // one element here whatever its length.
    uint64_t filled = 0;
    // Counts elements, not members: a string, a run of 3 nulls and another string fill a length of
    // 5 with three members. Since filled is below n here, the subtraction in the overrun check
    // cannot wrap.
    while (filled < n) {
        Member m = ReadValueRecord(depth, true);
        const uint64_t count = m.kind == Member::Kind::NullRun ? m.bits : 1;
        if (count > n - filled)
            Fail(fmt::format("a run of {} nulls overruns the array's {} elements", count, n),
                 m.offset);
        filled += count;
        node.members.push_back(std::move(m));
    }
}

// Reads the fields in stream order: lengths for each dimension, lower bounds for types 3 to 5,
// then the element type with its details. The elements follow as one flat sequence, so a 3 by 4
// array has 12. The id goes back to ParseObject, which registers the node.
void NrbfReader::ParseBinaryArray(Node& node, int32_t& id, size_t start, int depth) {
    // Single 0, Jagged 1, Rectangular 2, and the same with lower bounds 3 to 5.
    constexpr uint8_t kLastArrayType = 5;
    constexpr uint8_t kFirstWithBounds = 3;
    constexpr int32_t kMaxRank = 32;
    node.kind = Node::Kind::BinaryArray;
    id = I32("array id");
    node.arrayType = U8("array type");
    if (node.arrayType > kLastArrayType)
        Fail(fmt::format("unknown binary array type {}", node.arrayType), start);
    const int32_t rank = I32("array rank");
    if (rank < 1 || rank > kMaxRank) Fail(fmt::format("binary array of rank {}", rank), start);
    uint64_t count = 1;
    for (int32_t i = 0; i < rank; ++i) {
        const int32_t length = I32("array length");
        if (length < 0) Fail(fmt::format("negative array length {}", length), start);
        node.lengths.push_back(length);
        // Past what the rest of the stream could hold: stop before it overflows.
        count = std::min<uint64_t>(count * static_cast<uint64_t>(length), uint64_t{1} << 40);
    }
    if (node.arrayType >= kFirstWithBounds)
        for (int32_t i = 0; i < rank; ++i) node.lowerBounds.push_back(I32("array lower bound"));
    const size_t at = pos_;
    const uint8_t t = U8("element type");
    if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray))
        Fail(fmt::format("unknown element type {}", t), at);
    node.element = ParseTypeInfo(static_cast<BinaryType>(t));
    // The field is an int32_t, so a count of 3000000000 is kept as 2147483647. The reads below go
    // by count, and the lengths list keeps the exact dimensions.
    node.length = static_cast<int32_t>(std::min<uint64_t>(count, INT32_MAX));
    if (node.element.type == BinaryType::Primitive) {
        node.elementType = node.element.primitive;
        const size_t size = FixedSize(node.elementType);
        if (size == 0) {
            ReadVariablePrimitives(node, count, start);
            return;
        }
        if (count > left() / size)
            Fail(fmt::format("array of {} {} values needs more than the {} bytes left", count,
                             PrimitiveName(node.elementType), left()),
                 start);
        // Primitive elements lie side by side with no record bytes between them, so they are taken
        // as one block.
        node.raw.assign(bytes_.substr(pos_, count * size));
        pos_ += count * size;
        return;
    }
    ReadElements(node, count, depth);
}

void NrbfReader::ReadVariablePrimitives(Node& node, uint64_t n, size_t start) {
    // Chars and decimals: each takes at least one byte.
    if (n > left())
        Fail(fmt::format("array of {} {} values, {} bytes left", n, PrimitiveName(node.elementType),
                         left()),
             start);
    // The pieces are joined without separators. They can still be told apart, since a char's lead
    // byte and a decimal's length prefix each give the size.
    for (uint64_t i = 0; i < n; ++i) node.raw += ReadPrimitive(node.elementType).raw;
}

// Reads what the stream adds after a type byte: a primitive type, a class name, or a class name
// with a library id. The other types add nothing, and reading anything for them would eat into the
// next field.
NrbfReader::TypeRef NrbfReader::ParseTypeInfo(BinaryType type) {
    TypeRef ref;
    ref.type = type;
    switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            ref.primitive = ReadPrimitiveType("member primitive type");
            break;
        case BinaryType::SystemClass:
            ref.className = Str("member class name");
            break;
        case BinaryType::Class:
            ref.className = Str("member class name");
            ref.libraryId = I32("member library id");
            break;
        default:
            break;
    }
    return ref;
}

void NrbfReader::ParseClassInfo(ClassMeta& meta, int32_t& id) {
    const size_t start = pos_;
    id = I32("object id");
    meta.name = Str("class name");
    const int32_t count = I32("member count");
    if (count < 0) Fail(fmt::format("negative member count {}", count), start);
    // Each member name takes at least its one length byte.
    if (static_cast<size_t>(count) > left())
        Fail(fmt::format("class {} claims {} members, {} bytes left", meta.name, count, left()),
             start);
    // Reserved only after the count has been held against the bytes left, so a damaged count of
    // two billion cannot ask for that much memory.
    meta.memberNames.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) meta.memberNames.push_back(Str("member name"));
}

// Two passes, because the stream lists all the type bytes first and their details afterwards.
// Types 0, 1, 4 are followed by one primitive type byte, nothing for the string, then a class name
// and a library id. Reading details in the first loop would take the next member's type byte for a
// detail.
void NrbfReader::ParseMemberTypes(ClassMeta& meta) {
    const size_t n = meta.memberNames.size();
    Need(n, "member types");
    for (size_t i = 0; i < n; ++i) {
        const size_t at = pos_;
        const uint8_t t = U8("member type");
        if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail(fmt::format("unknown member type {}", t), at);
        meta.types.push_back(static_cast<BinaryType>(t));
    }
    meta.primitives.assign(n, PrimitiveType::Null);
    for (size_t i = 0; i < n; ++i) {
        meta.typeRefs.push_back(ParseTypeInfo(meta.types[i]));
        meta.primitives[i] = meta.typeRefs.back().primitive;
    }
}

// Without declared types each value has to announce itself. Treating the members as Object makes
// ReadMembers expect a record byte before each, so a number comes as a typed primitive record. The
// lists must be as long as memberNames, since later code indexes them by position.
void NrbfReader::UntypedMembers(ClassMeta& meta) {
    meta.types.assign(meta.memberNames.size(), BinaryType::Object);
    meta.primitives.assign(meta.memberNames.size(), PrimitiveType::Null);
    meta.typeRefs.assign(meta.memberNames.size(), TypeRef{});
}

// A member declared primitive stands as bare bytes with no record type in front, so its declared
// type is needed to read it. One member is pushed for each type, in order, which lets ArrayMember
// and ResolveForeignObject match values to names by index.
void NrbfReader::ReadMembers(Node& node, const ClassMeta& meta, int depth) {
    node.members.reserve(meta.types.size());
    for (size_t i = 0; i < meta.types.size(); ++i) {
        if (meta.types[i] == BinaryType::Primitive)
            node.members.push_back(ReadPrimitive(meta.primitives[i]));
        else
            node.members.push_back(ReadValueRecord(depth, false));
    }
}

// Reads one value. An object written in place is parsed into the tables and returned as a
// reference to its id, just like a MemberReference record, so resolving treats both alike.
NrbfReader::Member NrbfReader::ReadValueRecord(int depth, bool inArray) {
    for (;;) {
        const size_t start = pos_;
        const uint8_t type = U8("record type");
        Member m;
        m.offset = start;
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryLibrary:
                ParseLibrary(start);
                continue;  // a library record comes just before the class that names it
            case RecordType::ObjectNull:
                return m;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                // ReadMembers stores one value per declared member, so a run there would put the
                // values after it under the wrong names.
                if (!inArray) Fail("a run of nulls outside an array", start);
                const int64_t count = type == static_cast<uint8_t>(RecordType::ObjectNullMultiple)
                                          ? I32("null count")
                                          : U8("null count");
                // A run of 0 would fill no element, and a negative count would become huge in the
                // unsigned cast below.
                if (count < 1) Fail(fmt::format("a run of {} nulls", count), start);
                m.kind = Member::Kind::NullRun;
                m.bits = static_cast<uint64_t>(count);
                return m;
            }
            case RecordType::MemberReference:
                m.kind = Member::Kind::Ref;
                m.ref = I32("referenced id");
                return m;
            case RecordType::MemberPrimitiveTyped: {
                const PrimitiveType t = ReadPrimitiveType("primitive type");
                Member p = ReadPrimitive(t);
                // Moves the offset from the value back to the start of its record, two bytes
                // earlier, so errors point at the record.
                p.offset = start;
                return p;
            }
            default:
                if (!IsObjectRecord(type))
                    Fail(
                        fmt::format("unexpected {} record where a value belongs", RecordName(type)),
                        start);
                m.kind = Member::Kind::Ref;
                m.ref = ParseObject(static_cast<RecordType>(type), start, depth + 1);
                return m;
        }
    }
}

PrimitiveType NrbfReader::ReadPrimitiveType(const char* what) {
    const size_t at = pos_;
    const uint8_t t = U8(what);
    const auto type = static_cast<PrimitiveType>(t);
    // Null and String are not primitive values; 4 is unused.
    if (t < 1 || t == 4 || t > static_cast<uint8_t>(PrimitiveType::UInt64))
        Fail(fmt::format("invalid primitive type {}", t), at);
    return type;
}

// Fills raw with the value's bytes, and bits as well for the fixed-size types. Int32, Boolean and
// the kinds are later built from bits, while the other primitives are carried as raw.
NrbfReader::Member NrbfReader::ReadPrimitive(PrimitiveType type) {
    Member m;
    m.kind = Member::Kind::Primitive;
    m.primitive = type;
    m.offset = pos_;
    if (type == PrimitiveType::Decimal) {
        // Its text, kept as the bytes that stand in the stream.
        Str("decimal");
        // Includes the length prefix: "1.5" is kept as four bytes, a 3 and the three characters.
        // Str was called to check the text and move the position; its result is not needed.
        m.raw.assign(bytes_.substr(m.offset, pos_ - m.offset));
        return m;
    }
    if (type == PrimitiveType::Char) {
        // One UTF-8 character; a broken one becomes U+FFFD.
        const uint8_t lead = U8("char");
        // The lead byte alone tells how many bytes to take: E2 asks for 2 more, as in E2 82 AC.
        // The position moves by that number even if the character then proves broken.
        const size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        Need(extra, "char");
        pos_ += extra;
        const std::string_view ch = bytes_.substr(m.offset, extra + 1);
        m.raw = Utf8Length(ch, 0) == ch.size() ? std::string(ch) : std::string("\xEF\xBF\xBD");
        return m;
    }
    const size_t size = FixedSize(type);
    Need(size, PrimitiveName(type));
    // The low byte comes first: 2A 01 00 00 gives 42 + 1 * 256 = 298. Each byte is widened before
    // the shift, which reaches 56 bits for 8-byte values.
    for (size_t i = 0; i < size; ++i)
        m.bits |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
    m.raw.assign(bytes_.substr(pos_, size));
    pos_ += size;
    return m;
}

// Compares with what is left instead of adding n to the position, a sum that could overflow. It
// has to run before bytes_ is indexed.
void NrbfReader::Need(size_t n, const char* what) const {
    if (n > left())
        Fail(fmt::format("truncated: {} needs {} bytes, {} left", what, n, left()), pos_);
}

uint8_t NrbfReader::U8(const char* what) {
    Need(1, what);
    return static_cast<uint8_t>(bytes_[pos_++]);
}

int32_t NrbfReader::I32(const char* what) {
    Need(4, what);
    // Put together unsigned, so the top byte is not shifted into a sign bit; the final cast turns
    // FF FF FF FF into -1.
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(v);
}

std::string NrbfReader::Str(const char* what) {
    const size_t start = pos_;
    // Length in 7-bit groups, low group first; at most five bytes for 31 bits.
    uint32_t length = 0;
    // A set top bit means another group follows. AC 02 reads as 44 + (2 << 7) = 300.
    for (int i = 0;; ++i) {
        const uint8_t b = U8(what);
        // The fifth group starts at bit 28, so only its low three bits fit. The mask also covers
        // the continuation bit, which ends the loop here at the latest.
        if (i == 4 && (b & 0xF8) != 0)
            Fail(fmt::format("{} length does not fit 31 bits", what), start);
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    if (length > left()) Fail(fmt::format("{} of {} bytes, {} left", what, length, left()), start);
    const std::string_view text = bytes_.substr(pos_, length);
    pos_ += length;
    // What is read is always valid, so what is written back is too.
    return ValidUtf8(text);
}

// Throws and does not return. Callers rely on that: they go on to use the iterator, index or
// pointer they have just tested.
void NrbfReader::Fail(const std::string& what, size_t offset) const {
    throw DecodeError(what, offset);
}

// Comparing before subtracting keeps the unsigned budget from wrapping. Without a limit, 30 arrays
// that each refer twice to the next would grow from under a thousand bytes to over a billion
// values.
void NrbfReader::Spend(uint64_t units, size_t offset) {
    // Shared objects are copied wherever they are referenced; cap the copies.
    if (units > budget_) Fail("the stream expands to more values than it could hold", offset);
    budget_ -= units;
}

// Int32 and Boolean become native values; the other types keep their type number and bytes in a
// Foreign, so nothing is converted or rounded. An Int32 costs 1 + 4 = 5 units.
Value NrbfReader::PrimitiveValue(const Member& m) {
    Spend(1 + m.raw.size(), m.offset);
    if (m.primitive == PrimitiveType::Int32)
        return Value(static_cast<int32_t>(static_cast<uint32_t>(m.bits)));
    if (m.primitive == PrimitiveType::Boolean) {
        // Tested here and not while parsing, so that in DecodeStore a bad byte costs just the
        // section that holds it.
        if (m.bits > 1) Fail(fmt::format("bool byte {} is neither 0 nor 1", m.bits), m.offset);
        return Value(m.bits != 0);
    }
    auto f = std::make_shared<Foreign>();
    f->kind = Foreign::Kind::Primitive;
    f->primitive = static_cast<uint8_t>(m.primitive);
    f->bytes = m.raw;
    return Value(std::shared_ptr<const Foreign>(std::move(f)));
}

Value NrbfReader::BoolArrayOf(const std::string& raw, size_t offset) {
    // Charged before the reserve, so an array that exceeds the budget fails before its copy is
    // allocated. Its bytes 01 00 01 then read as true, false, true.
    Spend(raw.size(), offset);
    BoolArray bools;
    bools.reserve(raw.size());
    for (char c : raw) {
        const auto b = static_cast<uint8_t>(c);
        if (b > 1) Fail(fmt::format("bool byte {} is neither 0 nor 1", b), offset);
        bools.push_back(b == 1);
    }
    return Value(std::move(bools));
}

std::string NrbfReader::LibraryName(int32_t id, size_t offset) const {
    auto it = libraries_.find(id);
    if (it == libraries_.end())
        Fail(fmt::format("a type names library {}, which the stream never defines", id), offset);
    return it->second;
}

// Replaces the library id by the library's name, because ids have a meaning only inside this
// stream while the value outlives the reader.
TypeInfo NrbfReader::Info(const TypeRef& ref, size_t offset) const {
    TypeInfo info;
    info.binaryType = static_cast<uint8_t>(ref.type);
    info.primitive = static_cast<uint8_t>(ref.primitive);
    info.className = ref.className;
    if (ref.type == BinaryType::Class) info.library = LibraryName(ref.libraryId, offset);
    return info;
}

Value NrbfReader::Resolve(const Member& m, int depth) {
    switch (m.kind) {
        case Member::Kind::Null:
            Spend(1, m.offset);
            return Value();
        case Member::Kind::NullRun:
            // The array loops expand runs themselves before they call this method, so a run that
            // gets here is out of place.
            Fail("a run of nulls outside an array", m.offset);
        case Member::Kind::Primitive:
            return PrimitiveValue(m);
        case Member::Kind::Ref:
            return ResolveObject(m.ref, m.offset, depth);
    }
    Fail("unknown member", m.offset);
}

// The from offset tells where the reference stands and is used when the target is missing or forms
// a cycle. Results are not cached: an object referenced twice is built twice and charged twice.
Value NrbfReader::ResolveObject(int32_t id, size_t from, int depth) {
    auto it = objects_.find(id);
    if (it == objects_.end())
        Fail(fmt::format("reference to object {}, which the stream never defines", id), from);
    Node& node = nodes_[it->second];
    if (depth > kMaxDepth) Fail("values are nested too deeply", node.offset);
    // The flag is set only while the object's contents are being built, so meeting it again means
    // a path leads back, as when A holds B and B holds A. Two references side by side pass, since
    // the first has cleared it by then.
    if (node.resolving) Fail(fmt::format("object {} contains itself", id), from);
    Spend(1, node.offset);
    switch (node.kind) {
        case Node::Kind::String:
            Spend(node.text.size(), node.offset);
            return Value(node.text);
        case Node::Kind::PrimitiveArray:
            if (node.elementType == PrimitiveType::Boolean)
                return BoolArrayOf(node.raw, node.offset);
            [[fallthrough]];
        case Node::Kind::ObjectArray:
        case Node::Kind::BinaryArray: {
            Resolving guard(node.resolving);
            return ResolveForeignArray(node, depth);
        }
        case Node::Kind::Class: {
            const ClassMeta& meta = metas_[node.meta];
            Resolving guard(node.resolving);
            // A Map takes over Keys and Values and leaves out the table's other members. With
            // other kinds of keys the table is carried as a Foreign object with all its members.
            if (meta.name == nrbf::kHashtableClass && HasPlainKeys(node, meta))
                return Value(ResolveHashtable(node, meta, depth));
            if (NamesRewardedType(meta.name) && meta.memberNames.size() == 1 &&
                meta.memberNames[0] == nrbf::kEnumValueMember) {
                const Member& v = node.members[0];
                // An enum stored with another underlying type, such as a byte, is not turned into
                // a kind and goes on as a Foreign object.
                if (v.kind == Member::Kind::Primitive && v.primitive == PrimitiveType::Int32)
                    return Value(static_cast<RewardedType>(static_cast<int32_t>(v.bits)));
            }
            return ResolveForeignObject(node, meta, depth);
        }
    }
    Fail("unknown object", node.offset);
}

// Expects the caller to hold the resolving guard. Primitive elements are copied as raw bytes, the
// others are resolved one by one with the depth raised.
Value NrbfReader::ResolveForeignArray(Node& node, int depth) {
    auto f = std::make_shared<Foreign>();
    f->length = node.length;
    if (node.kind == Node::Kind::PrimitiveArray) {
        f->kind = Foreign::Kind::PrimitiveArray;
        f->primitive = static_cast<uint8_t>(node.elementType);
        f->bytes = node.raw;
        Spend(node.raw.size(), node.offset);
        return Value(std::shared_ptr<const Foreign>(std::move(f)));
    }
    if (node.kind == Node::Kind::BinaryArray) {
        // A one-dimensional bool array is what the game keeps, however it was written.
        if (node.arrayType == 0 && node.lengths.size() == 1 &&
            node.element.type == BinaryType::Primitive &&
            node.element.primitive == PrimitiveType::Boolean) {
            return BoolArrayOf(node.raw, node.offset);
        }
        f->kind = Foreign::Kind::BinaryArray;
        f->arrayType = node.arrayType;
        f->lengths = node.lengths;
        f->lowerBounds = node.lowerBounds;
        f->elementType = Info(node.element, node.offset);
        if (node.element.type == BinaryType::Primitive) {
            f->primitive = static_cast<uint8_t>(node.element.primitive);
            f->bytes = node.raw;
            Spend(node.raw.size(), node.offset);
            return Value(std::shared_ptr<const Foreign>(std::move(f)));
        }
    } else {
        f->kind = node.strings ? Foreign::Kind::StringArray : Foreign::Kind::ObjectArray;
    }
    for (const Member& m : node.members) {
        if (m.kind == Member::Kind::NullRun) {
            // Charged before the resize: a run takes only a few bytes in the stream whatever its
            // length, so two billion nulls must fail before memory is asked for. The added items
            // are default values, which stand for null.
            Spend(m.bits, m.offset);
            f->items.resize(f->items.size() + m.bits);
        } else {
            f->items.push_back(Resolve(m, depth + 1));
        }
    }
    return Value(std::shared_ptr<const Foreign>(std::move(f)));
}

// Keeps the class name, library, member names and declared types beside the values, all lined up
// by index, so the object is described without knowing its class.
Value NrbfReader::ResolveForeignObject(Node& node, const ClassMeta& meta, int depth) {
    auto f = std::make_shared<Foreign>();
    f->kind = Foreign::Kind::Object;
    f->className = meta.name;
    if (!meta.system) f->library = LibraryName(meta.libraryId, node.offset);
    f->memberNames = meta.memberNames;
    for (size_t i = 0; i < meta.types.size(); ++i) {
        f->memberTypes.push_back(Info(meta.typeRefs[i], node.offset));
        f->items.push_back(Resolve(node.members[i], depth + 1));
    }
    return Value(std::shared_ptr<const Foreign>(std::move(f)));
}

// Looks the member up by name, so the order of the table's members does not matter. An array
// written in place passes too, as ReadValueRecord made it a reference; a null or a BinaryArray is
// refused. The node is returned non-const because resolving sets its flag.
NrbfReader::Node& NrbfReader::ArrayMember(const Node& table, const ClassMeta& meta,
                                          const char* name) {
    for (size_t i = 0; i < meta.memberNames.size(); ++i) {
        if (meta.memberNames[i] != name) continue;
        const Member& m = table.members[i];
        if (m.kind != Member::Kind::Ref)
            Fail(fmt::format("hash map member {} is not an array", name), m.offset);
        auto it = objects_.find(m.ref);
        if (it == objects_.end())
            Fail(fmt::format("reference to object {}, which the stream never defines", m.ref),
                 m.offset);
        Node& array = nodes_[it->second];
        if (array.kind != Node::Kind::ObjectArray)
            Fail(fmt::format("hash map member {} is not an object array", name), m.offset);
        return array;
    }
    Fail(fmt::format("hash map without its {} member", name), table.offset);
}

std::vector<Value> NrbfReader::ResolveArray(Node& array, int depth) {
    // The array was reached through ArrayMember and not ResolveObject, so the cycle check and the
    // guard have to be repeated here.
    if (array.resolving) Fail("an array contains itself", array.offset);
    Resolving guard(array.resolving);
    std::vector<Value> out;
    for (const Member& m : array.members) {
        if (m.kind == Member::Kind::NullRun) {
            Spend(m.bits, m.offset);
            out.resize(out.size() + m.bits);
        } else {
            // The depth is used as given, so callers pass one already raised.
            out.push_back(Resolve(m, depth));
        }
    }
    return out;
}

// Looks at the nodes without building anything or spending budget. A single number, null or other
// class among the keys makes the answer false; an empty Keys array counts as plain and leads to an
// empty Map.
bool NrbfReader::HasPlainKeys(Node& node, const ClassMeta& meta) {
    // Keys the game's maps hold: strings and kinds. A hash map keyed by
    // anything else is carried as it was.
    Node& keys = ArrayMember(node, meta, "Keys");
    for (const Member& m : keys.members) {
        if (m.kind != Member::Kind::Ref) return false;
        auto it = objects_.find(m.ref);
        if (it == objects_.end()) return true;  // reported when the keys are built
        const Node& key = nodes_[it->second];
        if (key.kind == Node::Kind::String) continue;
        if (key.kind != Node::Kind::Class) return false;
        const ClassMeta& km = metas_[key.meta];
        if (!NamesRewardedType(km.name) || km.memberNames.size() != 1) return false;
    }
    return true;
}

// Pairs keys and values by position and keeps the stream's order. The lengths are compared first
// because the loop runs over the keys and indexes the values with the same number.
Map NrbfReader::ResolveHashtable(Node& node, const ClassMeta& meta, int depth) {
    Node& keysNode = ArrayMember(node, meta, "Keys");
    Node& valuesNode = ArrayMember(node, meta, "Values");
    if (keysNode.length != valuesNode.length)
        Fail(fmt::format("hash map with {} keys and {} values", keysNode.length, valuesNode.length),
             node.offset);
    std::vector<Value> keys = ResolveArray(keysNode, depth + 1);
    std::vector<Value> values = ResolveArray(valuesNode, depth + 1);
    Map map;
    map.entries_.reserve(keys.size());
    std::set<Key> seen;
    for (size_t i = 0; i < keys.size(); ++i) {
        Key key;
        if (auto* s = keys[i].As<std::string>())
            key = std::move(*s);
        else if (auto* r = keys[i].As<RewardedType>())
            key = *r;
        else
            Fail(fmt::format("hash map key {} is a {}; keys are strings or kinds", i,
                             KindName(keys[i].kind())),
                 keysNode.offset);
        // Entries are appended directly, so uniqueness has to be ensured here. The set takes its
        // own copy of the key before the key is moved into the entry.
        if (!seen.insert(key).second)
            Fail(fmt::format("hash map key {} appears twice", KeyText(key)), keysNode.offset);
        map.entries_.push_back({std::move(key), std::move(values[i])});
    }
    return map;
}

}  // namespace Zorvad
