/*
 * Reads small JSON documents into a sample struct and writes them back, to pin down how an archive
 * treats types, defaults and errors. The same Serialize method serves both directions, so a
 * member's order there decides its place in the written text. The fixture's registry links "$type"
 * names to classes, and both reading and writing are handed it.
 */
#include "engine/serialization/Archive.h"

namespace engine {
namespace {

enum class Suit { NONE, HEARTS, SPADES };
ENUM_NAMES(Suit, NONE, HEARTS, SPADES)

enum class Edge { left = 1, right = 2, top = 4 };
FLAG_NAMES(Edge, left, right, top)

struct Prize : Serializable {
    int amount = 0;
    void Serialize(Archive& archive) override { archive("amount", amount); }
};

// Its own member goes first and the base's after it, which is why the expected text has "suit"
// before "amount".
struct CardPrize : Prize {
    Suit suit = Suit::NONE;
    void Serialize(Archive& archive) override {
        archive("suit", suit);
        Prize::Serialize(archive);
    }
};

// Registered but not derived from Prize, so a list of prizes has to refuse it although its name is
// known.
struct Stranger : Serializable {
    void Serialize(Archive&) override {}
};

struct Hand {
    std::string name = "unnamed";
    std::optional<float> odds;
    uint8_t seat = 0;
    Edge edges = Edge::left;
    DateTime dealtAt;
    // Starts with an entry so that a test can tell replacing from merging: after reading
    // {"SPADES":2} the 9 under NONE must be gone.
    std::map<Suit, int> counts{{Suit::NONE, 9}};
    std::map<int, Guid> cards;
    std::vector<std::shared_ptr<Prize>> prizes;

    void Serialize(Archive& archive) {
        archive("name", name)("odds", odds)("seat", seat)("edges", edges)("dealtAt", dealtAt);
        archive("counts", counts)("cards", cards)("prizes", prizes);
    }
};

class ArchiveTest : public testing::Test {
protected:
    ArchiveTest() {
        m_types.Register<CardPrize>("card");
        // A second name for the same class. It is accepted on reading, while a CardPrize is still
        // written as "card".
        m_types.Register<CardPrize>("old_card", true);
        m_types.Register<Stranger>("stranger");
    }

    Hand ReadHand(std::string_view text) { return Read<Hand>(Json::Parse(text), {&m_types}); }

    TypeRegistry m_types;
};

TEST_F(ArchiveTest, WritesWhatItReadsInTextAndBson) {
    // Compared letter for letter, so it has to list the members in the order of Hand::Serialize.
    // The first prize is a plain Prize and carries no "$type".
    const std::string text =
        R"({"name":"Zoë","odds":0.1,"seat":3,"edges":"left, top","dealtAt":"2026-03-01T12:30:05.250Z",)"
        R"("counts":{"SPADES":2},"cards":{"7":"0a1b2c3d-0000-4000-8000-00000000ffff"},)"
        R"("prizes":[{"amount":1},{"$type":"card","suit":"HEARTS","amount":5}]})";
    const Json written = Write(ReadHand(text), {&m_types});
    EXPECT_EQ(written.ToString(), text);
    EXPECT_EQ(Json::FromBson(written.ToBson()).ToString(), text);
}

TEST_F(ArchiveTest, AbsentNullAndUnknownMembersChangeNothing) {
    const Hand hand = ReadHand(R"({"name":null,"extra":[1],"prizes":[{"$type":"old_card"}]})");
    EXPECT_EQ(hand.name, "unnamed");
    EXPECT_EQ(hand.counts.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<CardPrize>(hand.prizes.at(0)));
    // An optional without a value is left out, not written as null.
    EXPECT_FALSE(Write(hand, {&m_types}).Find("odds"));
}

TEST_F(ArchiveTest, RefusesBadDocumentsAndSaysWhere) {
    // Each document comes with a piece of the message it must cause, mostly a path from the root
    // "$". 256 is one more than a uint8_t holds.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name":)", "malformed"},
        {std::string(100'000, '['), "too deeply"},
        {"null", "$: expected an object"},
        {R"({"seat":256})", "$.seat: number out of range"},
        {R"({"seat":1.5})", "$.seat: expected a whole number"},
        {R"({"odds":1e300})", "$.odds: number out of range"},
        {R"({"dealtAt":"2026-02-30"})", "$.dealtAt"},
        {R"({"counts":{"CLUBS":1}})", "$.counts.CLUBS: unknown name"},
        {R"({"cards":{"1":"not a guid"}})", "$.cards.1: expected a GUID"},
        {R"({"prizes":[{},{"$type":"Process"}]})", "$.prizes[1]: unknown \"$type\""},
        {R"({"prizes":[{"$type":"stranger"}]})", "another family"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            ReadHand(text);
            ADD_FAILURE() << "accepted: " << reason;
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}

TEST(DateTimeTest, ReadsOffsetsAndLongFractions) {
    // Two hours of offset leave 1.2345678 seconds after the epoch, which is cut to 1234
    // milliseconds; rounding would give 1235.
    EXPECT_EQ(ParseIso8601("1970-01-01T02:00:01.2345678+02:00"), FromUnixMilliseconds(1234));
    EXPECT_EQ(ParseIso8601("0001-01-01T00:00:00"), MIN_DATE_TIME);
    EXPECT_EQ(ToIso8601(MIN_DATE_TIME), "0001-01-01T00:00:00Z");
    EXPECT_FALSE(ParseIso8601("2026-01-01T25:00:00Z"));
}

}  // namespace
}  // namespace engine
