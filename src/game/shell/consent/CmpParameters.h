#pragma once

#include "engine/platform/Consent.h"

namespace Scrimlands {

/// The names of the consent service's parameters, and the keys under which they are stored.
namespace CmpConstants {
inline constexpr char DOMAIN_DATA_URL[] = "domaindata_url";
inline constexpr char SDK_LOADED[] = "SDK_Loaded";

inline constexpr char PREF_KEY_LOCATION[] = "CmpDemo_cdnLocation";
inline constexpr char PREF_KEY_DOMAIN_ID[] = "CmpDemo_domainId";
inline constexpr char PREF_KEY_LANGUAGE[] = "CmpDemo_language";
inline constexpr char PREF_KEY_API_VERSION[] = "CmpDemo_apiVersion";
inline constexpr char PREF_KEY_COUNTRY_CODE[] = "CmpDemo_countryCode";
inline constexpr char PREF_KEY_REGION_CODE[] = "CmpDemo_regionCode";
inline constexpr char PREF_KEY_DATA_SUBJECT_ID[] = "CmpDemo_dataSubjectIdentifier";

inline constexpr char SDK_PARAM_LOCATION[] = "storageLocation";
inline constexpr char SDK_PARAM_DOMAIN_ID[] = "domainIdentifier";
inline constexpr char SDK_PARAM_LANGUAGE[] = "languageCode";
inline constexpr char SDK_PARAM_API_VERSION[] = "apiVersion";
inline constexpr char SDK_PARAM_COUNTRY_CODE[] = "countryCodeOverride";
inline constexpr char SDK_PARAM_REGION_CODE[] = "regionCodeOverride";
inline constexpr char SDK_PARAM_DATA_SUBJECT_ID[] = "identifier";
inline constexpr char SDK_PARAM_SYNC_PROFILE[] = "syncProfile";
inline constexpr char SDK_PARAM_SYNC_PROFILE_AUTH[] = "syncProfileAuth";
}  // namespace CmpConstants

/// Keeps the consent service's parameters in the engine's preferences.
class SDKParameterHelper {
public:
    static std::string GetSDKParameter(const std::string& key, std::string defaultValue = {});
    static void SetSDKParameter(const std::string& key, std::string value);
    static void RemoveSDKParameter(const std::string& key);

    /// All eight stored parameters by name; one that was never stored is empty.
    static engine::IConsent::Parameters GetAllSDKParameters();
    /// Needs all eight.
    static void SetAllSDKParameters(const engine::IConsent::Parameters& parameters);
};

}  // namespace Scrimlands
