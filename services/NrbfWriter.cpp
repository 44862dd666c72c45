/*
 * Serialises a Map into a .NET binary-format stream held in one output string. The work runs
 * breadth-first: a record that refers to another object writes only a reference with a freshly
 * reserved id, and a queue holds that object until its own record is written. One counter numbers
 * objects, strings and libraries alike, so ids stay unique across the stream. Hashtable and
 * RewardedType metadata is written in full the first time and named by id afterwards. Queue
 * entries point into the caller's Map, which must therefore stay unchanged until Encode returns.
 */
#include "services/NrbfWriter.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace Zorvad {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

namespace {

bool IsPrime(int64_t n) {
    if (n < 2) return false;
    if (n % 2 == 0) return n == 2;
    // Only odd divisors up to the square root matter. The comparison includes equality so that
    // squares such as 49 are caught, and the 64-bit d keeps d * d from overflowing for bucket
    // counts.
    for (int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

// The smallest bucket count of at least `min`, from the prime list .NET uses.
int64_t PrimeAtLeast(int64_t min) {
    static constexpr int64_t kPrimes[] = {3,   7,   11,  17,  23,  29,  37,  47,
                                          59,  71,  89,  107, 131, 163, 197, 239,
                                          293, 353, 431, 521, 631, 761, 919, 1103};
    // Picks the smallest listed entry, not the smallest prime: 12 gives 17, although 13 is prime.
    for (int64_t p : kPrimes)
        if (p >= min) return p;
    // Beyond the table only odd candidates are tried, and primes one above a multiple of 101 are
    // passed over. For min = 1213, which is prime but equals 12 * 101 + 1, the result is 1217.
    for (int64_t n = min | 1; n < std::numeric_limits<int32_t>::max(); n += 2)
        if (IsPrime(n) && (n - 1) % 101 != 0) return n;
    return min;
}

}  // namespace

// Replays the growth of a table filled one entry at a time, because the bucket count depends on
// the steps taken and not just on the final size. An empty map still gets 3 buckets.
int32_t HashtableBucketsFor(size_t count) {
    int64_t buckets = 3;
    auto loadSize = [&] { return static_cast<int64_t>(nrbf::kHashtableLoadFactor * buckets); };
    int64_t limit = loadSize();
    for (size_t inserted = 0; inserted < count; ++inserted) {
        // Grows before the insert that would pass the limit. With a load factor of 0.72, 3 buckets
        // hold 2 entries; the third insert asks for at least 6 and gets 7, which hold 5; the sixth
        // asks for at least 14 and gets 17.
        if (static_cast<int64_t>(inserted) >= limit) {
            buckets = PrimeAtLeast(2 * buckets);
            limit = loadSize();
        }
    }
    return static_cast<int32_t>(buckets);
}

// Each call uses a fresh writer, so ids and the record of metadata already written start over. The
// move is spelled out because a member of a local object is not moved implicitly on return.
std::string NrbfWriter::Encode(const Map& root) {
    NrbfWriter w;
    w.Run(root);
    return std::move(w.out_);
}

void NrbfWriter::Run(const Map& root) {
    Record(RecordType::SerializedStreamHeader);
    Int32(1);   // root object id
    Int32(-1);  // header id
    Int32(1);   // major version
    Int32(0);   // minor version

    // The header has already named object 1 as the root, so this must be the first id taken from
    // the counter.
    WriteHashtable(nextId_++, root);
    // Handling an entry may queue more, so the loop ends only once each promised object has been
    // written. Nested maps wait here instead of recursing, which keeps call depth independent of
    // nesting.
    while (!queue_.empty()) {
        // Copied because pop_front destroys the queued entry before it is handled.
        Pending p = queue_.front();
        queue_.pop_front();
        switch (p.what) {
            case Pending::What::Keys:
                WriteKeys(p.id, *p.map);
                break;
            case Pending::What::Values:
                WriteValues(p.id, *p.map);
                break;
            case Pending::What::Bools:
                WriteBools(p.id, *p.bools);
                break;
            case Pending::What::Rewarded:
                WriteRewarded(p.id, p.rewarded);
                break;
            case Pending::What::Map:
                WriteHashtable(p.id, *p.map);
                break;
            case Pending::What::Foreign:
                WriteForeign(p.id, *p.foreign);
                break;
        }
    }
    Record(RecordType::MessageEnd);
}

// Reserves the id and queues the object, overwriting whatever id the caller put in p. The caller
// must write the returned id into a reference, since that is what ties the later record to its
// place.
int32_t NrbfWriter::Schedule(Pending p) {
    p.id = nextId_++;
    queue_.push_back(p);
    return p.id;
}

void NrbfWriter::WriteHashtable(int32_t id, const Map& map) {
    // Zero means no hashtable has been described yet. The root always takes this branch, and its
    // id then stands for the class layout.
    if (hashtableMetaId_ == 0) {
        hashtableMetaId_ = id;
        Record(RecordType::SystemClassWithMembersAndTypes);
        Int32(id);
        String(nrbf::kHashtableClass);
        static constexpr const char* kMembers[] = {
            "LoadFactor", "Version", "Comparer", "HashCodeProvider", "HashSize", "Keys", "Values"};
        Int32(7);
        for (const char* m : kMembers) String(m);
        // One type byte per member, in the order of the names. The extra type details follow as a
        // separate run, also in member order, and only for primitives and system classes; the two
        // object arrays have none.
        for (BinaryType t : {BinaryType::Primitive, BinaryType::Primitive, BinaryType::SystemClass,
                             BinaryType::SystemClass, BinaryType::Primitive,
                             BinaryType::ObjectArray, BinaryType::ObjectArray})
            Byte(static_cast<uint8_t>(t));
        Byte(static_cast<uint8_t>(PrimitiveType::Single));
        Byte(static_cast<uint8_t>(PrimitiveType::Int32));
        String(nrbf::kComparerClass);
        String(nrbf::kHashCodeProviderClass);
        Byte(static_cast<uint8_t>(PrimitiveType::Int32));
    } else {
        Record(RecordType::ClassWithId);
        Int32(id);
        Int32(hashtableMetaId_);
    }
    // Both branches continue here with the values, in declared member order. Primitive members
    // carry no type tag, so changing this order or a width would shift all that follows.
    Single(nrbf::kHashtableLoadFactor);
    Int32(Length(map.size()));       // version: one change per insert
    Record(RecordType::ObjectNull);  // default comparer
    Record(RecordType::ObjectNull);  // default hash code provider
    Int32(HashtableBucketsFor(map.size()));
    // Both arrays are later written from the same map in the same iteration order, which is what
    // pairs key i with value i.
    const int32_t keys = Schedule({Pending::What::Keys, 0, &map});
    const int32_t values = Schedule({Pending::What::Values, 0, &map});
    Record(RecordType::MemberReference);
    Int32(keys);
    Record(RecordType::MemberReference);
    Int32(values);
}

void NrbfWriter::WriteKeys(int32_t id, const Map& map) {
    Record(RecordType::ArraySingleObject);
    Int32(id);
    Int32(Length(map.size()));
    for (const MapEntry& e : map) {
        if (const auto* s = std::get_if<std::string>(&e.key)) {
            Record(RecordType::BinaryObjectString);
            // Each string gets its own id and is written in full, even when an equal string
            // appeared earlier.
            Int32(nextId_++);
            String(*s);
        } else {
            // A key that is not a string must hold a RewardedType; std::get throws for anything
            // else.
            const RewardedType type = std::get<RewardedType>(e.key);
            Record(RecordType::MemberReference);
            Int32(Schedule({Pending::What::Rewarded, 0, nullptr, nullptr, type}));
        }
    }
}

void NrbfWriter::WriteValues(int32_t id, const Map& map) {
    Record(RecordType::ArraySingleObject);
    Int32(id);
    // The length counts nulls too, although runs of them are merged below: 5, null, null, 7 has
    // length 4 but takes three records.
    Int32(Length(map.size()));
    int32_t nulls = 0;
    for (const MapEntry& e : map) {
        if (e.value.IsNull()) {
            ++nulls;
            continue;
        }
        WriteNulls(nulls);
        nulls = 0;
        WriteElement(e.value);
    }
    // Nulls at the end have no later value to flush them, and without this the array would fall
    // short of its stated length.
    WriteNulls(nulls);
}

void NrbfWriter::WriteElements(const std::vector<Value>& items) {
    int32_t nulls = 0;
    for (const Value& v : items) {
        if (v.IsNull()) {
            ++nulls;
            continue;
        }
        WriteNulls(nulls);
        nulls = 0;
        WriteElement(v);
    }
    WriteNulls(nulls);
}

// A count of zero writes nothing, so callers need not test for it. The short form stores the count
// in one byte and so stops at 255; a run of 300 takes the four-byte form.
void NrbfWriter::WriteNulls(int32_t count) {
    if (count == 1) {
        Record(RecordType::ObjectNull);
    } else if (count > 1 && count < 256) {
        Record(RecordType::ObjectNullMultiple256);
        Byte(static_cast<uint8_t>(count));
    } else if (count >= 256) {
        Record(RecordType::ObjectNullMultiple);
        Int32(count);
    }
}

// Writes one value where no primitive type was declared, so simple values carry their own type
// byte. Arrays, maps and other objects become a reference to a queued record.
void NrbfWriter::WriteElement(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null:
            // Reached from WriteForeignObject, which passes members one by one; the array writers
            // merge their nulls before calling.
            Record(RecordType::ObjectNull);
            break;
        case Value::Kind::Int:
            Record(RecordType::MemberPrimitiveTyped);
            Byte(static_cast<uint8_t>(PrimitiveType::Int32));
            Int32(*value.As<int32_t>());
            break;
        case Value::Kind::Bool:
            Record(RecordType::MemberPrimitiveTyped);
            Byte(static_cast<uint8_t>(PrimitiveType::Boolean));
            Byte(*value.As<bool>() ? 1 : 0);
            break;
        case Value::Kind::String:
            Record(RecordType::BinaryObjectString);
            Int32(nextId_++);
            String(*value.As<std::string>());
            break;
        case Value::Kind::BoolArray:
            Record(RecordType::MemberReference);
            Int32(Schedule({Pending::What::Bools, 0, nullptr, value.As<BoolArray>()}));
            break;
        case Value::Kind::Rewarded:
            Record(RecordType::MemberReference);
            Int32(Schedule(
                {Pending::What::Rewarded, 0, nullptr, nullptr, *value.As<RewardedType>()}));
            break;
        case Value::Kind::Map:
            Record(RecordType::MemberReference);
            Int32(Schedule({Pending::What::Map, 0, value.As<Map>()}));
            break;
        case Value::Kind::Foreign: {
            const Foreign& f = *value.foreign();
            if (f.kind == Foreign::Kind::Primitive) {
                Record(RecordType::MemberPrimitiveTyped);
                Byte(f.primitive);
                // The bytes are already in stream form and are copied unchanged.
                out_.append(f.bytes);
                break;
            }
            Pending p{Pending::What::Foreign, 0};
            p.foreign = &f;
            Record(RecordType::MemberReference);
            Int32(Schedule(p));
            break;
        }
    }
}

void NrbfWriter::WriteForeign(int32_t id, const Foreign& f) {
    switch (f.kind) {
        case Foreign::Kind::Primitive:
            // Only ever written in place (WriteElement); a lone one is boxed.
            Record(RecordType::MemberPrimitiveTyped);
            Byte(f.primitive);
            out_.append(f.bytes);
            break;
        case Foreign::Kind::PrimitiveArray:
            Record(RecordType::ArraySinglePrimitive);
            Int32(id);
            Int32(f.length);
            Byte(f.primitive);
            out_.append(f.bytes);
            break;
        case Foreign::Kind::ObjectArray:
        case Foreign::Kind::StringArray:
            Record(f.kind == Foreign::Kind::StringArray ? RecordType::ArraySingleString
                                                        : RecordType::ArraySingleObject);
            Int32(id);
            Int32(Length(f.items.size()));
            WriteElements(f.items);
            break;
        case Foreign::Kind::BinaryArray:
            // LibraryId may emit a whole record. Calling it now means the later call in
            // WriteTypeInfo finds the name registered and adds nothing in the middle of the array
            // record.
            if (f.elementType.binaryType == static_cast<uint8_t>(BinaryType::Class))
                LibraryId(f.elementType.library);  // its library record goes first
            Record(RecordType::BinaryArray);
            Int32(id);
            Byte(f.arrayType);
            Int32(Length(f.lengths.size()));
            for (int32_t n : f.lengths) Int32(n);
            for (int32_t b : f.lowerBounds) Int32(b);
            Byte(f.elementType.binaryType);
            WriteTypeInfo(f.elementType);
            // Primitive elements are a plain run of bytes, while other elements are records in
            // which nulls can be merged.
            if (f.elementType.binaryType == static_cast<uint8_t>(BinaryType::Primitive))
                out_.append(f.bytes);
            else
                WriteElements(f.items);
            break;
        case Foreign::Kind::Object:
            WriteForeignObject(id, f);
            break;
    }
}

// Returns the id for a library name, writing its record on first use. Since that may append to the
// output, the first call for a name must fall between records.
int32_t NrbfWriter::LibraryId(const std::string& name) {
    if (auto it = libraries_.find(name); it != libraries_.end()) return it->second;
    const int32_t id = nextId_++;
    Record(RecordType::BinaryLibrary);
    Int32(id);
    String(name);
    libraries_.emplace(name, id);
    return id;
}

// Writes the detail that follows a type byte; types in the default case have none. For a class,
// the library must already be registered.
void NrbfWriter::WriteTypeInfo(const TypeInfo& info) {
    switch (static_cast<BinaryType>(info.binaryType)) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(info.primitive);
            break;
        case BinaryType::SystemClass:
            String(info.className);
            break;
        case BinaryType::Class:
            String(info.className);
            Int32(LibraryId(info.library));
            break;
        default:
            break;
    }
}

// Writes a bare value, because the class metadata has already stated its type. A Foreign primitive
// must match that declared type; a null, string or other object throws.
void NrbfWriter::WritePrimitiveBytes(const Value& value, uint8_t primitive) {
    if (const auto* i = value.As<int32_t>()) {
        Int32(*i);
    } else if (const auto* b = value.As<bool>()) {
        Byte(*b ? 1 : 0);
    } else if (const Foreign* f = value.foreign();
               f && f->kind == Foreign::Kind::Primitive && f->primitive == primitive) {
        out_.append(f->bytes);
    } else {
        throw std::invalid_argument("a primitive member holds a value of another kind");
    }
}

void NrbfWriter::WriteForeignObject(int32_t id, const Foreign& f) {
    // Library records come before the class record that names them.
    const bool system = f.library.empty();
    const int32_t library = system ? 0 : LibraryId(f.library);
    for (const TypeInfo& t : f.memberTypes)
        if (t.binaryType == static_cast<uint8_t>(BinaryType::Class)) LibraryId(t.library);
    Record(system ? RecordType::SystemClassWithMembersAndTypes
                  : RecordType::ClassWithMembersAndTypes);
    Int32(id);
    String(f.className);
    Int32(Length(f.memberNames.size()));
    for (const std::string& name : f.memberNames) String(name);
    // Two passes are needed: the format puts all type bytes first, then the details of those types
    // that have any.
    for (const TypeInfo& t : f.memberTypes) Byte(t.binaryType);
    for (const TypeInfo& t : f.memberTypes) WriteTypeInfo(t);
    if (!system) Int32(library);
    // Items run parallel to memberTypes, and the declared type decides whether item i is written
    // bare or as a record.
    for (size_t i = 0; i < f.items.size(); ++i) {
        const TypeInfo& t = f.memberTypes[i];
        if (t.binaryType == static_cast<uint8_t>(BinaryType::Primitive))
            WritePrimitiveBytes(f.items[i], t.primitive);
        else
            WriteElement(f.items[i]);
    }
}

void NrbfWriter::WriteBools(int32_t id, const BoolArray& bools) {
    Record(RecordType::ArraySinglePrimitive);
    Int32(id);
    Int32(Length(bools.size()));
    Byte(static_cast<uint8_t>(PrimitiveType::Boolean));
    for (bool b : bools) Byte(b ? 1 : 0);
}

void NrbfWriter::WriteRewarded(int32_t id, RewardedType type) {
    if (rewardedMetaId_ == 0) {
        // The library record has to be complete before the class record starts, since the class
        // names it by id.
        libraryId_ = nextId_++;
        Record(RecordType::BinaryLibrary);
        Int32(libraryId_);
        String(nrbf::kLibraryName);
        rewardedMetaId_ = id;
        Record(RecordType::ClassWithMembersAndTypes);
        Int32(id);
        String(nrbf::kRewardedTypeClass);
        Int32(1);
        String(nrbf::kEnumValueMember);
        Byte(static_cast<uint8_t>(BinaryType::Primitive));
        Byte(static_cast<uint8_t>(PrimitiveType::Int32));
        Int32(libraryId_);
    } else {
        Record(RecordType::ClassWithId);
        Int32(id);
        Int32(rewardedMetaId_);
    }
    Int32(static_cast<int32_t>(type));
}

void NrbfWriter::Int32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    // Low byte first, whatever the host's byte order: 258 becomes 02 01 00 00. The unsigned copy
    // keeps the shifts free of sign extension.
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(u >> shift));
}

void NrbfWriter::Single(float v) {
    Int32(static_cast<int32_t>(std::bit_cast<uint32_t>(v)));
}

void NrbfWriter::String(std::string_view s) {
    // Length in 7-bit groups, low group first, high bit meaning "more".
    auto n = static_cast<uint32_t>(Length(s.size()));
    // A length of 300 writes AC, its low seven bits plus the marker, then 02. The length counts
    // bytes, not characters.
    while (n >= 0x80) {
        Byte(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    Byte(static_cast<uint8_t>(n));
    out_.append(s);
}

// Guards the narrowing to the format's signed 32-bit lengths: a larger size throws instead of
// wrapping.
int32_t NrbfWriter::Length(size_t n) {
    if (n > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("too large for the section file");
    return static_cast<int32_t>(n);
}

}  // namespace Zorvad
