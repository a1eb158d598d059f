/*
 * Turns a deck into a JSON document and back: an object keyed by sport name, over arrays of
 * blocks, spots and slots. `SerializeValue` serves both directions and picks the converter by the
 * archive's mode. Nothing but its position ties a trick to its slot, so empty and damaged places
 * are kept as well.
 */
#include "game/hometrack/model/DeckData.h"

#include "engine/serialization/Archive.h"

namespace Scrimlands {

namespace {

engine::Json ToJson(const DeckData& deck) {
    engine::Json::Members sports;
    for (const auto& [sport, blocks] : deck.sports) {
        engine::Json::Array blockArray;
        for (const DeckData::BlockData& spots : blocks) {
            engine::Json::Array spotArray;
            for (const DeckData::SpotData& slots : spots) {
                engine::Json::Array slotArray;
                for (const std::optional<std::string>& trick : slots)
                    slotArray.push_back(trick ? engine::Json(*trick) : engine::Json());
                spotArray.emplace_back(std::move(slotArray));
            }
            blockArray.emplace_back(std::move(spotArray));
        }
        sports.emplace_back(engine::EnumName(sport), std::move(blockArray));
    }
    return sports;
}

/// A stored deck is read as far as it makes sense; what is damaged is left out.
DeckData FromJson(const engine::Json& document) {
    DeckData deck;
    if (!document.IsObject()) return deck;
    for (const auto& [name, blocks] : document.AsObject()) {
        const std::optional<Sport> sport = engine::ParseEnum<Sport>(name);
        // Skips an unknown sport or one without an array; the other sports are still read.
        if (!sport || !blocks.IsArray()) continue;
        DeckData::SportData& sportData = deck.sports[*sport];
        for (const engine::Json& spots : blocks.AsArray()) {
            // Added before the check, so that the blocks after a damaged one keep their index:
            // `[[], 5, []]` reads as three blocks, the second empty.
            DeckData::BlockData& blockData = sportData.emplace_back();
            if (!spots.IsArray()) continue;
            for (const engine::Json& slots : spots.AsArray()) {
                DeckData::SpotData& spotData = blockData.emplace_back();
                if (!slots.IsArray()) continue;
                for (const engine::Json& trick : slots.AsArray()) {
                    // `["a", null, "b"]` gives three slots, with "b" still in the third.
                    spotData.push_back(trick.IsString() ? std::optional(trick.AsString()) : std::nullopt);
                }
            }
        }
    }
    return deck;
}

}  // namespace

void SerializeValue(engine::Archive& archive, DeckData& deck) {
    engine::Json document;
    if (archive.IsWriting()) document = ToJson(deck);
    archive.Value(document);
    // Replaces the whole deck, so a document that is not an object empties it.
    if (archive.IsReading()) deck = FromJson(document);
}

}  // namespace Scrimlands
