/*
 * Translates between the consent service's parameter names and the preference keys through one
 * table, which both bulk methods walk, so a parameter added there is loaded and stored alike.
 */
#include "game/shell/consent/CmpParameters.h"

#include "engine/Engine.h"
#include "engine/host/Preferences.h"

namespace Scrimlands {
namespace {

using namespace CmpConstants;

// First the service's name, then the stored key: "languageCode" is kept under "CmpDemo_language".
// The sync profile names have no pair, so the bulk methods leave them out.
constexpr std::pair<const char*, const char*> KEY_OF_PARAMETER[] = {
    {DOMAIN_DATA_URL, DOMAIN_DATA_URL},
    {SDK_PARAM_LOCATION, PREF_KEY_LOCATION},
    {SDK_PARAM_DOMAIN_ID, PREF_KEY_DOMAIN_ID},
    {SDK_PARAM_LANGUAGE, PREF_KEY_LANGUAGE},
    {SDK_PARAM_API_VERSION, PREF_KEY_API_VERSION},
    {SDK_PARAM_COUNTRY_CODE, PREF_KEY_COUNTRY_CODE},
    {SDK_PARAM_REGION_CODE, PREF_KEY_REGION_CODE},
    {SDK_PARAM_DATA_SUBJECT_ID, PREF_KEY_DATA_SUBJECT_ID},
};

engine::Preferences& Store() {
    return engine::Engine::Current().Preferences();
}

}  // namespace

std::string SDKParameterHelper::GetSDKParameter(const std::string& key, std::string defaultValue) {
    return Store().GetString(key, std::move(defaultValue));
}

void SDKParameterHelper::SetSDKParameter(const std::string& key, std::string value) {
    Store().SetString(key, std::move(value));
}

void SDKParameterHelper::RemoveSDKParameter(const std::string& key) {
    Store().DeleteKey(key);
}

engine::IConsent::Parameters SDKParameterHelper::GetAllSDKParameters() {
    engine::IConsent::Parameters parameters;
    for (const auto& [name, key] : KEY_OF_PARAMETER) parameters[name] = GetSDKParameter(key);
    return parameters;
}

// ManuallyLoad passes a changed copy of what GetAllSDKParameters returned, which has every name
// looked up here. The loaded mark is written after the values.
void SDKParameterHelper::SetAllSDKParameters(const engine::IConsent::Parameters& parameters) {
    for (const auto& [name, key] : KEY_OF_PARAMETER) SetSDKParameter(key, parameters.at(name));
    SetSDKParameter(SDK_LOADED, "true");
}

}  // namespace Scrimlands
