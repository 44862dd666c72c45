#pragma once
#include <cstdint>

// Record layouts of the .NET Remoting Binary Format, the encoding of the
// section file. Only the part the store needs is read and written; every
// number below is fixed by the published format.
namespace Zorvad::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The names the store writes. The reader recognises a hash map by its class
// name and an enum value by its single "value__" member, whatever library a
// store written by another build names.
inline constexpr const char* kHashtableClass = "System.Collections.Hashtable";
inline constexpr const char* kComparerClass = "System.Collections.IComparer";
inline constexpr const char* kHashCodeProviderClass = "System.Collections.IHashCodeProvider";
inline constexpr const char* kRewardedTypeClass = "Zorvad.RewardedType";
inline constexpr const char* kRewardedTypeName = "RewardedType";
inline constexpr const char* kLibraryName =
    "Zorvad, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kEnumValueMember = "value__";
// The load factor a default hash map records (0.72 of a requested 1.0).
inline constexpr float kHashtableLoadFactor = 0.72f;

}  // namespace Zorvad::nrbf
