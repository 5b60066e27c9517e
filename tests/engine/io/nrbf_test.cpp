/*
 * Tests the reader and writer of binary object streams in the format of the .NET binary formatter.
 * Small builders make values, and StreamBytes makes streams by hand; the first are written, read
 * back and written again, the second are read and checked or must be refused. One value, Boxes,
 * exists in both shapes, which ties the writer to the expected bytes. Hostile streams and damaged
 * copies of valid ones check that bad input ends in an error with a reason. The file test goes
 * through the data folder instead of memory.
 */
#include <climits>
#include <cmath>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "StreamBytes.h"
#include "support/TempDir.h"
#include "engine/io/Files.h"
#include "engine/io/Nrbf.h"
#include "engine/io/Paths.h"
#include "support/LogCapture.h"

using namespace engine;
using qvtest::TempDir;

namespace {

const std::string kAsm = "GameData, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kCore = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// The element's name and assembly sit together in the inner brackets, so the name of a list also
// fixes which library its elements come from. Nesting works by passing a list name as the element,
// as one of the forms below does.
std::string ListOf(const std::string& t, const std::string& a) {
    return "System.Collections.Generic.List`1[[" + t + ", " + a + "]]";
}

// The static makes each call return the same class object, so records, lists and the Box class all
// share one description of Card.
std::shared_ptr<const NrbfClass> CardClass() {
    static auto c = NrbfClass::Make(kAsm, "Card", {{"count", NrbfType::Int32()}, {"name", NrbfType::String()}});
    return c;
}

std::shared_ptr<const NrbfClass> BoxClass() {
    static auto c = NrbfClass::Make(kAsm, "Box",
                                    {{"kind", NrbfType::Int32()},
                                     {"cards", NrbfType::List(NrbfType::Record(CardClass()))},
                                     {"label", NrbfType::String()}});
    return c;
}

// Takes the name as a value rather than as a string, so a caller can pass a null too.
NrbfValue Card(int count, NrbfValue name) {
    NrbfRecord r(CardClass());
    r.Set("count", count);
    r.Set("name", std::move(name));
    return r;
}

// The element type is set even when there are no items, so an empty list still knows that it holds
// Cards.
NrbfList Cards(std::vector<NrbfValue> items) {
    NrbfList l(NrbfType::Record(CardClass()));
    for (auto& v : items) l.Add(std::move(v));
    return l;
}

NrbfValue Box(int kind, NrbfList cards, NrbfValue label) {
    NrbfRecord r(BoxClass());
    r.Set("kind", kind);
    r.Set("cards", std::move(cards));
    r.Set("label", std::move(label));
    return r;
}

// Small, but it covers the special cases of the layout: a string used twice, a second record of a
// known class, an empty list and a null member.
NrbfValue Boxes() {
    NrbfList l(NrbfType::Record(BoxClass()));
    l.Add(Box(1, Cards({Card(3, "gold"), Card(1, "gold")}), "a"));
    l.Add(Box(2, Cards({}), NrbfValue()));
    return l;
}

// The stream the runtime's formatter writes for Boxes(): objects breadth
// first, each class described once and then named by the id of its first
// object, backing arrays padded to the list's capacity with a null run.
std::vector<uint8_t> BoxesAsTheRuntimeWritesThem() {
    // Object ids are given in the order the objects are met: the first Box brings 6 and 7, the
    // second 8, then the two card lists bring 9 and 10, and the first of these arrays 11 and 12.
    StreamBytes s;
    const std::string boxList = ListOf("Box", kAsm), cardList = ListOf("Card", kAsm);
    s.header(1).library(2, kAsm);
    // 1: List<Box>
    s.u8(4).i32(1).str(boxList).i32(3).str("_items").str("_size").str("_version");
    // One type code for each member and then the details of those that need them: the class name
    // and library id of the array, and the primitive code 8, Int32, for each of the two numbers.
    s.u8s({4, 0, 0}).str("Box[]").i32(2).u8s({8, 8});
    // The array is named by an id that is only defined further on. The size of 2 tells the reader
    // how many of the four slots are in use.
    s.ref(3).i32(2).i32(2);
    // 3: Box[4]
    s.u8(7).i32(3).u8(0).i32(1).i32(4).u8(4).str("Box").i32(2);
    // Two references and a run of two nulls fill the four slots.
    s.ref(4).ref(5).u8s({13, 2});
    // 4: the first Box, with its class
    s.u8(5).i32(4).str("Box").i32(3).str("kind").str("cards").str("label");
    s.u8s({0, 3, 1}).u8(8).str(cardList).i32(2);
    // The card list is a reference to a later object, while the label is written in place and
    // takes an id of its own.
    s.i32(1).ref(6).string(7, "a");
    // 5: the second Box
    s.u8(1).i32(5).i32(4).i32(2).ref(8).u8(10);
    // 6: List<Card>
    s.u8(4).i32(6).str(cardList).i32(3).str("_items").str("_size").str("_version");
    s.u8s({4, 0, 0}).str("Card[]").i32(2).u8s({8, 8});
    // The array is 9 because 7 went to the label and 8 to the second Box's list.
    s.ref(9).i32(2).i32(2);
    // 8: the empty List<Card>
    s.u8(1).i32(8).i32(6).ref(10).i32(0).i32(0);
    // 9: Card[4]
    s.u8(7).i32(9).u8(0).i32(1).i32(4).u8(4).str("Card").i32(2);
    s.ref(11).ref(12).u8s({13, 2});
    // 10: Card[0]
    s.u8(7).i32(10).u8(0).i32(1).i32(0).u8(4).str("Card").i32(2);
    // 11, 12: the cards; the repeated name is a reference
    s.u8(5).i32(11).str("Card").i32(2).str("count").str("name").u8s({0, 1}).u8(8).i32(2);
    s.i32(3).string(13, "gold");
    // Names class 11 instead of describing Card again, then gives the count of 1 and points to the
    // "gold" written with the first card.
    s.u8(1).i32(12).i32(11).i32(1).ref(13);
    s.end();
    return s.bytes;
}

// ---- comparing values ----------------------------------------------------

::testing::AssertionResult Same(const NrbfValue& a, const NrbfValue& b, const std::string& at = "root");

::testing::AssertionResult SameRecord(const NrbfRecord& a, const NrbfRecord& b, const std::string& at) {
    // Assembly names are not compared here; the round trip test covers them by comparing bytes.
    if (a.Class().ClassName() != b.Class().ClassName() || a.Size() != b.Size())
        return ::testing::AssertionFailure() << at << ": class " << a.Class().ClassName() << " vs "
                                             << b.Class().ClassName();
    for (size_t i = 0; i < a.Size(); ++i) {
        const std::string& name = a.Class().Members()[i].name;
        if (name != b.Class().Members()[i].name) return ::testing::AssertionFailure() << at << ": member " << name;
        // The path grows on the way down, so a failure names its place, such as
        // root[0].cards[1].name.
        if (auto r = Same(a.At(i), b.At(i), at + "." + name); !r) return r;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameList(const NrbfList& a, const NrbfList& b, const std::string& at) {
    // Element types are compared first, so two empty lists of different types are not the same.
    if (a.ElementType().ClrName() != b.ElementType().ClrName() || a.Size() != b.Size())
        return ::testing::AssertionFailure() << at << ": List<" << a.ElementType().ClrName() << ">[" << a.Size()
                                             << "] vs List<" << b.ElementType().ClrName() << ">[" << b.Size() << "]";
    for (size_t i = 0; i < a.Size(); ++i)
        if (auto r = Same(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) return r;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Same(const NrbfValue& a, const NrbfValue& b, const std::string& at) {
    // Once the kinds match, the accessors below can be used on both sides alike.
    if (a.Kind() != b.Kind()) return ::testing::AssertionFailure() << at << ": kinds differ";
    bool equal = true;
    switch (a.Kind()) {
    case NrbfKind::Int32: equal = a.AsInt() == b.AsInt(); break;
    case NrbfKind::Int64: equal = a.AsLong() == b.AsLong(); break;
    case NrbfKind::Single: {
        // Compares bits, because a NaN is not equal to itself and EveryKind holds one. This also
        // tells 0.0 from -0.0.
        float x = a.AsFloat(), y = b.AsFloat();
        equal = std::memcmp(&x, &y, sizeof x) == 0;
        break;
    }
    case NrbfKind::Double: equal = a.AsDouble() == b.AsDouble(); break;
    case NrbfKind::Boolean: equal = a.AsBool() == b.AsBool(); break;
    case NrbfKind::String: equal = a.AsString() == b.AsString(); break;
    case NrbfKind::Record: return SameRecord(*a.AsRecord(), *b.AsRecord(), at);
    case NrbfKind::List: return SameList(*a.AsList(), *b.AsList(), at);
    // A kind without a case here has no value to compare, so matching kinds are enough.
    default: break;
    }
    if (!equal) return ::testing::AssertionFailure() << at << ": values differ";
    return ::testing::AssertionSuccess();
}

// ---- writing -------------------------------------------------------------

TEST(NrbfWrite, LaysOutAListOfRecordsAsTheRuntimeDoes) {
    auto bytes = Nrbf::Write(Boxes());
    ASSERT_TRUE(bytes) << bytes.error();
    // Compares all the bytes, so a change in object order, ids or array padding fails even if the
    // result could still be read.
    EXPECT_EQ(bytes.value(), BoxesAsTheRuntimeWritesThem());
}

TEST(NrbfWrite, RefusesValuesThatDoNotFitTheirTypes) {
    qvtest::LogCapture log{engine::LogLevel::Error};
    NrbfRecord card(CardClass());
    EXPECT_FALSE(card.Set("count", "three"));
    EXPECT_FALSE(card.Set("name", 3));
    EXPECT_FALSE(card.Set("missing", 1));
    // A Box is a record too, but not of the list's element class.
    EXPECT_FALSE(Cards({}).Add(Box(1, Cards({}), "x")));
    EXPECT_FALSE(Nrbf::Write(NrbfValue(5)));
    // Five calls fail but four lines are expected: Write hands its reason back in its result.
    EXPECT_EQ(log.Count(), 4u);

    // Has the same name and assembly as CardClass but other members. A list of objects accepts
    // both records, so the conflict first shows in Write, where one class name can't stand for two
    // descriptions.
    auto other = NrbfClass::Make(kAsm, "Card", {{"count", NrbfType::Int64()}});
    NrbfList mixed(NrbfType::Object());
    mixed.Add(Card(1, "a"));
    mixed.Add(NrbfRecord(other));
    EXPECT_FALSE(Nrbf::Write(mixed)) << "one class name, two layouts";
}

// ---- round trips -----------------------------------------------------------

NrbfValue EveryKind() {
    // The member "n" is not set below, so it is written with the value a new record gives it.
    auto cls = NrbfClass::Make(kAsm, "Every",
                               {{"i", NrbfType::Int32()},
                                {"l", NrbfType::Int64()},
                                {"f", NrbfType::Single()},
                                {"d", NrbfType::Double()},
                                {"b", NrbfType::Boolean()},
                                {"s", NrbfType::String()},
                                {"n", NrbfType::String()},
                                {"ints", NrbfType::List(NrbfType::Int32())},
                                {"words", NrbfType::List(NrbfType::String())},
                                {"any", NrbfType::Object()}});
    NrbfList ints(NrbfType::Int32());
    for (int v : {1, -2, INT_MAX}) ints.Add(v);
    NrbfList words(NrbfType::String());
    // Has a repeated string, a null and an empty string; the last two must not turn into each
    // other.
    for (NrbfValue v : {NrbfValue("x"), NrbfValue(), NrbfValue("x"), NrbfValue("")}) words.Add(v);
    NrbfList list(NrbfType::Record(cls));
    // Two records, so that the second one has to refer back to the class described with the first.
    for (int k = 0; k < 2; ++k) {
        NrbfRecord r(cls);
        r.Set("i", k ? INT_MIN : 7);
        // Neither value would survive being cut to 32 bits and read back as unsigned: one is above
        // that range, the other negative.
        r.Set("l", k ? int64_t{-1} : int64_t{1} << 40);
        r.Set("f", k ? -1.5f : std::nanf(""));
        r.Set("d", 1e300);
        r.Set("b", k == 1);
        // Comes to 211 bytes in UTF-8, above the 127 that fit a one-byte length. The accented
        // letter and the tick take two and three bytes, so counting characters would give a wrong
        // length.
        r.Set("s", "héllo ✓ " + std::string(200, 'z'));
        r.Set("ints", ints);
        r.Set("words", words);
        // The member has no fixed type, so each value must carry its own: a boxed number in one
        // record and a string in the other.
        r.Set("any", k ? NrbfValue(int64_t{5}) : NrbfValue("boxed"));
        list.Add(std::move(r));
    }
    return list;
}

NrbfValue ExpeditionLike() {
    auto cls = NrbfClass::Make(kAsm, "Project",
                               {{"type", NrbfType::Int32()},
                                {"time", NrbfType::Single()},
                                {"rewards", NrbfType::List(NrbfType::Int32())},
                                {"ticksStart", NrbfType::Int64()}});
    // Returned without a list around it, so here the root object is a record.
    NrbfRecord r(cls);
    r.Set("type", 2);
    r.Set("time", 3600.0f);
    NrbfList rewards(NrbfType::Int32());
    for (int v : {0, 3, 3, 1, 4}) rewards.Add(v);
    r.Set("rewards", std::move(rewards));
    r.Set("ticksStart", int64_t{638000000000000000});
    return r;
}

NrbfValue WithNullRuns() {
    // Default values are nulls, so the list opens with a run of 300, too many for a count held in
    // one byte. A single null follows after one card, and then 600 cards share seven names, which
    // makes most of those strings references.
    std::vector<NrbfValue> items(300);
    items.push_back(Card(1, "one"));
    items.emplace_back();
    for (int i = 0; i < 600; ++i) items.push_back(Card(i, "c" + std::to_string(i % 7)));
    return Cards(std::move(items));
}

NrbfValue ListOfLists() {
    NrbfList outer(NrbfType::List(NrbfType::Int32()));
    // The empty list in the middle has to keep its place and its element type.
    for (std::vector<int> inner : {std::vector<int>{1, 2}, {}, {3}}) {
        NrbfList l(NrbfType::Int32());
        for (int v : inner) l.Add(v);
        outer.Add(std::move(l));
    }
    return outer;
}

// Classes of the game's own library whose names are those of core types: they stay records,
// also as list elements and as members typed by name.
NrbfValue RecordsNamedLikeCoreTypes() {
    // The name alone would make this a plain number; the assembly is what marks it as a record.
    // The class is used below as a member and as a list element, since the two are described in
    // different ways in the stream.
    auto named = NrbfClass::Make(kAsm, "System.Int32", {{"m_value", NrbfType::Int32()}});
    auto holder = NrbfClass::Make(kAsm, "Holder",
                                  {{"one", NrbfType::Record(named)}, {"many", NrbfType::List(NrbfType::Record(named))}});
    NrbfList many(NrbfType::Record(named));
    for (int v : {4, 5}) {
        NrbfRecord r(named);
        r.Set("m_value", v);
        many.Add(std::move(r));
    }
    NrbfRecord one(named);
    one.Set("m_value", 3);
    NrbfRecord h(holder);
    h.Set("one", std::move(one));
    h.Set("many", std::move(many));
    NrbfList root(NrbfType::Record(holder));
    root.Add(std::move(h));
    return root;
}

struct Sample {
    const char* name;
    // A function rather than a value, so each sample is built inside the test that uses it.
    NrbfValue (*make)();
};

const Sample kSamples[] = {
    {"Boxes", Boxes},
    {"EveryKind", EveryKind},
    {"OneRecordAtTheRoot", ExpeditionLike},
    {"EmptyList", [] { return NrbfValue(Cards({})); }},
    {"NullRuns", WithNullRuns},
    {"ListOfLists", ListOfLists},
    {"RecordsNamedLikeCoreTypes", RecordsNamedLikeCoreTypes},
};

class NrbfRoundTrip : public testing::TestWithParam<Sample> {};

// Checks the reader twice: the values must match the original, and writing them again must give
// the same bytes. The second check also catches what Same doesn't look at, such as assembly names.
TEST_P(NrbfRoundTrip, ReadsBackWhatItWroteAndWritesItAgainTheSame) {
    const NrbfValue original = GetParam().make();
    auto bytes = Nrbf::Write(original);
    ASSERT_TRUE(bytes) << bytes.error();
    auto read = Nrbf::Read(bytes.value());
    ASSERT_TRUE(read) << read.error();
    EXPECT_TRUE(Same(original, read.value()));
    auto again = Nrbf::Write(read.value());
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ(again.value(), bytes.value());
}

INSTANTIATE_TEST_SUITE_P(Samples, NrbfRoundTrip, testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NrbfRead, GivesRecordsByMemberName) {
    auto read = Nrbf::Read(BoxesAsTheRuntimeWritesThem());
    ASSERT_TRUE(read) << read.error();
    const NrbfList* boxes = read.value().AsList();
    ASSERT_NE(boxes, nullptr);
    ASSERT_EQ(boxes->Size(), 2u);
    const NrbfRecord* first = boxes->Items()[0].AsRecord();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Class().AssemblyName(), kAsm);
    EXPECT_EQ(first->GetInt("kind"), 1);
    EXPECT_EQ(first->GetString("label"), "a");
    ASSERT_NE(first->GetList("cards"), nullptr);
    // In the stream this name is a reference to the first card's string, so it shows that
    // references are resolved.
    EXPECT_EQ(first->GetList("cards")->Items()[1].AsRecord()->GetString("name"), "gold");
    // Both a missing member and one of another type give the caller's default rather than an
    // error.
    EXPECT_EQ(first->GetInt("missing", -1), -1);
    EXPECT_EQ(first->GetInt("label", -1), -1) << "a string read as an int gives the default";
    EXPECT_TRUE(boxes->Items()[1].AsRecord()->Get("label").IsNull());
}

// ---- forms the runtime writes that the writer does not --------------------

struct Form {
    const char* name;
    // Builds the stream, and check then looks at what was read from it. The test asserts that the
    // read worked before it calls check.
    std::vector<uint8_t> (*bytes)();
    void (*check)(const NrbfValue& root);
};

const Form kForms[] = {
    {"UntypedMembersWithBoxedPrimitives",
     [] {
         StreamBytes s;
         s.header(1).library(2, kAsm);
         // This record form lists member names without types, so each value below says itself what
         // it is.
         s.u8(3).i32(1).str("Loose").i32(3).str("a").str("b").str("c").i32(2);
         s.u8(8).u8(8).i32(42);               // boxed Int32
         s.u8(8).u8(6).f64(2.5);              // boxed Double
         s.string(3, "text");
         return s.end().bytes;
     },
     [](const NrbfValue& v) {
         const NrbfRecord* r = v.AsRecord();
         ASSERT_NE(r, nullptr);
         EXPECT_EQ(r->GetInt("a"), 42);
         EXPECT_EQ(r->Get("b").AsDouble(), 2.5);
         EXPECT_EQ(r->GetString("c"), "text");
     }},
    {"ObjectArrayWithLongNullRunAndInlineStrings",
     [] {
         StreamBytes s;
         s.header(1);
         // Announces 303 slots: one string, 300 nulls, one reference and one more null.
         s.u8(16).i32(1).i32(303);
         // Code 14 holds its count in four bytes; code 13, used for short runs, has a single byte
         // and could not hold 300.
         s.string(2, "first").u8(14).i32(300).ref(2).u8(10);
         return s.end().bytes;
     },
     [](const NrbfValue& v) {
         const NrbfList* l = v.AsList();
         ASSERT_NE(l, nullptr);
         ASSERT_EQ(l->Size(), 303u);
         EXPECT_EQ(l->Items()[0].AsString(), "first");
         EXPECT_TRUE(l->Items()[150].IsNull());
         // The nulls take slots 1 to 300, so the reference is in slot 301.
         EXPECT_EQ(l->Items()[301].AsString(), "first");
         EXPECT_TRUE(l->Items()[302].IsNull());
     }},
    {"InlineRecordAndLateLibrary",
     [] {
         StreamBytes s;
         s.header(1).library(2, kAsm);
         s.u8(5).i32(1).str("Outer").i32(2).str("inner").str("n").u8s({2, 0}).u8(8).i32(2);
         // The inline record's library is declared where it is first needed.
         s.library(3, "Geometry");
         // The record stands where the value of "inner" belongs, and it has a negative id.
         s.u8(5).i32(-4).str("Point").i32(2).str("x").str("y").u8s({0, 0}).u8s({8, 8}).i32(3).i32(5).i32(6);
         // The value of Outer's second member, which is read once the inline record is complete.
         s.i32(9);
         return s.end().bytes;
     },
     [](const NrbfValue& v) {
         const NrbfRecord* r = v.AsRecord();
         ASSERT_NE(r, nullptr);
         EXPECT_EQ(r->GetInt("n"), 9);
         ASSERT_NE(r->GetRecord("inner"), nullptr);
         EXPECT_EQ(r->GetRecord("inner")->GetInt("y"), 6);
         EXPECT_EQ(r->GetRecord("inner")->Class().AssemblyName(), "Geometry");
     }},
    {"OtherPrimitivesWidened",
     [] {
         StreamBytes s;
         s.header(1).library(2, kAsm);
         s.u8(5).i32(1).str("Wide").i32(6).str("u8").str("i16").str("ch").str("u32").str("when").str("dec");
         // Six primitive members, whose codes are for a byte, a 16-bit integer, a character, an
         // unsigned 32-bit integer, a date and a decimal.
         s.u8s({0, 0, 0, 0, 0, 0}).u8s({2, 7, 3, 15, 13, 5}).i32(2);
         // The bytes 0x18 0xfc are 0xfc18 in little-endian order, which is -1000 as a signed
         // 16-bit number. The character is stored as UTF-8, the -1 has the bits of 4294967295, and
         // the decimal is stored as text.
         s.u8(200).u8s({0x18, 0xfc}).u8s({0xe2, 0x9c, 0x93}).i32(-1).i64(12345).str("1.25");
         return s.end().bytes;
     },
     [](const NrbfValue& v) {
         const NrbfRecord* r = v.AsRecord();
         ASSERT_NE(r, nullptr);
         EXPECT_EQ(r->GetInt("u8"), 200);
         EXPECT_EQ(r->GetInt("i16"), -1000);
         EXPECT_EQ(r->GetInt("ch"), 0x2713);
         // Needs the wider type, since the value is above the range of a signed 32-bit integer.
         EXPECT_EQ(r->GetLong("u32"), 4294967295LL);
         EXPECT_EQ(r->GetLong("when"), 12345);
         EXPECT_EQ(r->GetString("dec"), "1.25");
     }},
    {"SharedEmptyBackingArrayAndOffsetArray",
     [] {
         StreamBytes s;
         const std::string cardList = ListOf("Card", kAsm);
         s.header(1).library(2, kAsm);
         s.u8(4).i32(1).str(ListOf(cardList, kCore)).i32(3).str("_items").str("_size").str("_version");
         s.u8s({3, 0, 0}).str(cardList + "[]").u8s({8, 8}).ref(3).i32(2).i32(5);
         // Array kind 3 carries a lower bound after the length, here 0. A reader that skipped it
         // would take its bytes for the element type.
         s.u8(7).i32(3).u8(3).i32(1).i32(2).i32(0).u8(3).str(cardList).ref(4).ref(5);
         s.u8(4).i32(4).str(cardList).i32(3).str("_items").str("_size").str("_version");
         // Refers to array 6, which is defined after both of the lists that use it.
         s.u8s({4, 0, 0}).str("Card[]").i32(2).u8s({8, 8}).ref(6).i32(0).i32(0);
         s.u8(1).i32(5).i32(4).ref(6).i32(0).i32(0); // same empty array object
         s.u8(7).i32(6).u8(0).i32(1).i32(0).u8(4).str("Card").i32(2);
         return s.end().bytes;
     },
     [](const NrbfValue& v) {
         const NrbfList* l = v.AsList();
         ASSERT_NE(l, nullptr);
         ASSERT_EQ(l->Size(), 2u);
         EXPECT_EQ(l->Items()[1].AsList()->Size(), 0u);
         // The element type comes from the list's own class name, so it is known whatever the
         // items are.
         EXPECT_EQ(l->ElementType().ClrName(), ListOf("Card", kAsm));
     }},
};

class NrbfForms : public testing::TestWithParam<Form> {};

TEST_P(NrbfForms, AreRead) {
    auto read = Nrbf::Read(GetParam().bytes());
    ASSERT_TRUE(read) << read.error();
    GetParam().check(read.value());
}

INSTANTIATE_TEST_SUITE_P(Runtime, NrbfForms, testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- refusing bad input ----------------------------------------------------

TEST(NrbfRefuse, EveryTruncationOfAValidStream) {
    const std::vector<uint8_t> whole = Nrbf::Write(EveryKind()).value();
    // Starts at zero bytes and stops one short of the whole. The last case lacks just the closing
    // record, so reading the root object isn't enough for success.
    for (size_t n = 0; n < whole.size(); ++n) {
        auto read = Nrbf::Read(std::span(whole.data(), n));
        ASSERT_FALSE(read) << "a stream cut to " << n << " of " << whole.size() << " bytes was accepted";
        ASSERT_FALSE(read.error().empty());
    }
}

TEST(NrbfRefuse, RandomGarbageAndDamagedStreamsNeverCrash) {
    // The fixed seed gives the same sequence on each run, so the number in a failure message leads
    // back to the same input.
    std::mt19937 rng(1234);
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> junk(rng() % 600);
        for (auto& b : junk) b = static_cast<uint8_t>(rng());
        EXPECT_FALSE(Nrbf::Read(junk)) << "junk #" << i;
    }
    // Damage inside valid streams reaches much deeper into the reader.
    for (const Sample& sample : kSamples) {
        const std::vector<uint8_t> whole = Nrbf::Write(sample.make()).value();
        // Shares out about two million bytes of reading per sample: a stream of 1000 bytes gets
        // 2000 rounds, while one of 20000 would get 100 and is raised to 200.
        const size_t rounds = std::max<size_t>(200, 2000000 / whole.size());
        for (size_t i = 0; i < rounds; ++i) {
            std::vector<uint8_t> bytes = whole;
            // Changes one to three bytes, few enough for most of the structure to hold.
            for (int k = 1 + static_cast<int>(rng() % 3); k > 0; --k)
                bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
            auto read = Nrbf::Read(bytes);
            // A damaged stream may still be valid, for instance when the byte belongs to a number,
            // so success is allowed here. A refusal must give its reason.
            if (!read) {
                EXPECT_FALSE(read.error().empty());
            }
        }
    }
}

struct Hostile {
    const char* name;
    std::vector<uint8_t> (*bytes)();
};

std::vector<uint8_t> DeepNesting() {
    StreamBytes s;
    s.header(1);
    // Each array has one slot, and the next array is written inside it, so 100000 arrays are open
    // at once. A reader that calls itself for each level could run out of stack.
    for (int i = 0; i < 100000; ++i) s.u8(16).i32(i + 1).i32(1);
    for (int i = 0; i < 100000; ++i) s.u8(10);
    return s.end().bytes;
}

std::vector<uint8_t> LongReferenceChain() {
    StreamBytes s;
    s.header(1);
    // Here the arrays stand side by side and each refers to the next, so reading the records stays
    // flat. The depth of 20000 appears when the references are followed.
    for (int i = 1; i <= 20000; ++i) s.u8(16).i32(i).i32(1).ref(i + 1);
    s.u8(16).i32(20001).i32(0);
    return s.end().bytes;
}

// One long string referred to from every slot of a big array.
std::vector<uint8_t> RepeatedLongString() {
    StreamBytes s;
    s.header(1).u8(16).i32(1).i32(20000).string(2, std::string(60000, 's'));
    // Starts at 1 because the string itself fills the first slot. The stream is about 160 KB, but
    // a copy for every slot would take 1.2 billion characters.
    for (int i = 1; i < 20000; ++i) s.ref(2);
    return s.end().bytes;
}

// Many of these announce far more than they hold. HugePrimitiveArray claims INT_MAX numbers of
// four bytes with one byte left, and the length 0xff 0xff 0x7f stands for 2097151. Such a count
// has to be checked against the rest of the stream before memory is set aside for it.
const Hostile kHostile[] = {
    {"Empty", [] { return std::vector<uint8_t>(); }},
    {"WrongVersion", [] { return StreamBytes().u8(0).i32(1).i32(-1).i32(2).i32(0).end().bytes; }},
    {"NoMessageEnd", [] { return StreamBytes().header(1).string(1, "x").bytes; }},
    {"RootIsAString", [] { return StreamBytes().header(1).string(1, "x").end().bytes; }},
    {"MissingRoot", [] { return StreamBytes().header(7).u8(16).i32(1).i32(0).end().bytes; }},
    {"HugeMemberCount", [] { return StreamBytes().header(1).u8(2).i32(1).str("C").i32(INT_MAX).end().bytes; }},
    {"NegativeArrayLength", [] { return StreamBytes().header(1).u8(16).i32(1).i32(-5).end().bytes; }},
    {"HugePrimitiveArray", [] { return StreamBytes().header(1).u8(15).i32(1).i32(INT_MAX).u8(8).end().bytes; }},
    {"StringLongerThanStream", [] { return StreamBytes().header(1).u8(6).i32(1).u8s({0xff, 0xff, 0x7f}).end().bytes; }},
    {"HugeNullRunInSmallArray",
     [] { return StreamBytes().header(1).u8(16).i32(1).i32(10).u8(14).i32(INT_MAX).end().bytes; }},
    {"NullRunOutsideAnArray",
     [] { return StreamBytes().header(1).u8(2).i32(1).str("C").i32(1).str("m").u8s({13, 2}).end().bytes; }},
    {"ListLargerThanItsArray",
     [] {
         StreamBytes s;
         s.header(1).u8(4).i32(1).str(ListOf("System.Int32", kCore)).i32(3).str("_items").str("_size").str("_version");
         // The list claims a million items, while the array below has one, so its size can't be
         // taken at its word.
         s.u8s({7, 0, 0}).u8s({8, 8, 8}).ref(2).i32(1000000).i32(0);
         s.u8(15).i32(2).i32(1).u8(8).i32(5);
         return s.end().bytes;
     }},
    {"EndlessNullsBehindAList",
     [] {
         StreamBytes s;
         s.header(1).u8(4).i32(1).str(ListOf("System.Object", kCore)).i32(3).str("_items").str("_size").str("_version");
         s.u8s({5, 0, 0}).u8s({8, 8}).ref(2).i32(INT_MAX).i32(0);
         // Array length, null run and list size all say INT_MAX, so no mismatch gives this stream
         // away. The count itself has to be refused, as a few bytes would otherwise turn into two
         // billion items.
         s.u8(16).i32(2).i32(INT_MAX).u8(14).i32(INT_MAX);
         return s.end().bytes;
     }},
    {"DanglingReference", [] { return StreamBytes().header(1).u8(16).i32(1).i32(1).ref(99).end().bytes; }},
    {"Cycle", [] { return StreamBytes().header(1).u8(16).i32(1).i32(1).ref(2).u8(16).i32(2).i32(1).ref(1).end().bytes; }},
    {"SelfReference", [] { return StreamBytes().header(1).u8(16).i32(1).i32(1).ref(1).end().bytes; }},
    {"DuplicateId", [] { return StreamBytes().header(1).u8(16).i32(1).i32(0).u8(16).i32(1).i32(0).end().bytes; }},
    {"UndescribedClass", [] { return StreamBytes().header(1).u8(1).i32(1).i32(5).end().bytes; }},
    {"UndeclaredLibrary", [] { return StreamBytes().header(1).u8(3).i32(1).str("C").i32(0).i32(9).end().bytes; }},
    {"BadPrimitiveCode",
     [] { return StreamBytes().header(1).u8(4).i32(1).str("C").i32(1).str("m").u8(0).u8(99).end().bytes; }},
    {"MultiDimensionalArray",
     [] { return StreamBytes().header(1).u8(7).i32(1).u8(2).i32(2).i32(2).i32(2).u8(2).end().bytes; }},
    {"WrongTypeInList",
     [] {
         StreamBytes s;
         s.header(1).u8(4).i32(1).str(ListOf("System.Int32", kCore)).i32(3).str("_items").str("_size").str("_version");
         s.u8s({7, 0, 0}).u8s({8, 8, 8}).ref(2).i32(1).i32(0);
         // The list's name promises Int32 items, but this array can hold any object and has a
         // string in it.
         s.u8(16).i32(2).i32(1).string(3, "not an int");
         return s.end().bytes;
     }},
    {"DeepNesting", DeepNesting},
    {"LongReferenceChain", LongReferenceChain},
    {"RepeatedLongString", RepeatedLongString},
};

class NrbfHostile : public testing::TestWithParam<Hostile> {};

TEST_P(NrbfHostile, IsRefusedWithAReason) {
    auto read = Nrbf::Read(GetParam().bytes());
    // Stops the test here if the stream was accepted, as there would be no error to look at below.
    ASSERT_FALSE(read);
    EXPECT_FALSE(read.error().empty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, NrbfHostile, testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

// Each array holds its successor twice: 2^40 items if every reference were
// expanded into a copy. A shared object is read once and shared.
TEST(NrbfRead, SharedObjectsAreReadOnce) {
    StreamBytes s;
    s.header(1);
    // Array 40 refers to array 41, which is added after the loop and ends the chain.
    for (int i = 1; i <= 40; ++i) s.u8(16).i32(i).i32(2).ref(i + 1).ref(i + 1);
    s.u8(16).i32(41).i32(2).string(100, std::string(1000, 's')).ref(100);
    auto read = Nrbf::Read(s.end().bytes);
    ASSERT_TRUE(read) << read.error();
    // Compares the pointers, not the contents: both slots must lead to the same list object.
    EXPECT_EQ(read.value().AsList()->Items()[0].AsList(), read.value().AsList()->Items()[1].AsList());
}

// ---- files -----------------------------------------------------------------

TEST(NrbfFile, AnUnreadableFileIsLoggedAndReadsAsMissing) {
    TempDir dir;
    // This setting outlasts the test, so it is cleared at the end.
    Paths::SetPersistentDataPath(dir.path());
    ASSERT_TRUE(Nrbf::WriteFile("boxes", Boxes()));
    auto back = Nrbf::ReadFile("boxes");
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(Same(Boxes(), *back));

    // Capturing starts after the successful round trip, so the next check sees just what reading
    // the absent file logs.
    qvtest::LogCapture log{engine::LogLevel::Error};
    EXPECT_FALSE(Nrbf::ReadFile("absent").has_value());
    EXPECT_TRUE(log.Lines().empty());
    // The length is given because the text begins with a zero byte, where a view made from the
    // literal alone would end at once.
    ASSERT_TRUE(Files::WriteAtomic("boxes", std::string_view("\x00\x01garbage", 9)));
    EXPECT_FALSE(Nrbf::ReadFile("boxes").has_value());
    EXPECT_TRUE(log.Contains("boxes"));
    Paths::ClearPersistentDataPath();
}

} // namespace
