/*
 * Plans one build job for each sound bank in a JSON source and makes the bank's samples by
 * synthesis. PlanSounds reserves the catalog address at once, while the job itself later reads the
 * events, renders the samples that they use and writes the bank.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Synth.h"
#include "engine/audio/SoundBank.h"
#include "engine/serialization/Archive.h"

namespace Content {
namespace {

using engine::Json;

/// Loudness of every sample at its peak; the loudest moment of the game mixes music, a ride and two one-shots.
constexpr float DEFAULT_PEAK = 0.35f;

engine::SoundSample MakeSample(const std::string& name, const Json& recipe, uint32_t seed) {
    // The order matters: closing the loop changes the wave, so the peak is measured on the result.
    Synth::Wave wave = Synth::Render(recipe, seed);
    if (const Json* fade = recipe.Find("loopFade")) Synth::CloseLoop(wave, float(fade->AsNumber()));
    const float peak = recipe["peak"].IsNumber() ? float(recipe["peak"].AsNumber()) : DEFAULT_PEAK;
    return {.name = name, .rate = Synth::RATE, .channels = 1, .pcm = Synth::ToPcm(wave, peak)};
}

engine::SoundBank MakeBank(const std::string& path, const Json& source) {
    engine::SoundBank bank{.path = path};
    uint32_t seed = 1;
    std::set<std::string, std::less<>> used;
    for (const Json& event : source["events"].AsArray()) {
        auto description = engine::Read<engine::SoundEventDescription>(event);
        for (const engine::SoundLayer& layer : description.layers)
            used.insert(layer.samples.begin(), layer.samples.end());
        bank.events.push_back(std::move(description));
    }
    for (const auto& [name, recipe] : source["samples"].AsObject()) {
        // The seed advances for unused samples too. A sample's noise thus depends on its place in
        // the list alone, and is the same in each bank that uses it.
        if (used.contains(name)) bank.samples.push_back(MakeSample(name, recipe, seed));
        ++seed;
    }
    return bank;
}

}  // namespace

void PlanSounds(Step& step, CatalogPlan& catalog) {
    const std::string text = step.Read("sounds/sounds.json");
    const Json sounds = Json::Parse(text);
    for (const auto& [name, bank] : sounds["banks"].AsObject()) {
        const std::string address = fmt::format("RemoteAssets/Audio/{}.bank", name);
        catalog.Reserve(address, {bank["label"].AsString()});
        // The whole source text is the input, so a change anywhere in it rebuilds all banks. The
        // captures are copies because the job runs after this function has returned.
        step.Add("bank " + name, {text}, [=](Output& output) {
            // Copied again, since the captured value is const and the shared samples have to be
            // added.
            Json source = bank;
            source.Set("samples", sounds["samples"]);
            CatalogPlan::Write(output, address, MakeBank("bank:/" + name, source).ToBytes());
        });
    }
}

}  // namespace Content
