#pragma once

#include <string>

#include "platform/assets/enum_names.h"

namespace platform {

// The kinds of ad an ad unit serves.
enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2 };

template <>
struct EnumNames<AdFormat> {
  static constexpr EnumName<AdFormat> kNames[] = {{"Interstitial", AdFormat::Interstitial},
                                                  {"Rewarded", AdFormat::Rewarded},
                                                  {"Banner", AdFormat::Banner}};
};

// Where a banner sits on screen.
enum class BannerPosition { TopCenter = 0, BottomCenter = 1 };

template <>
struct EnumNames<BannerPosition> {
  static constexpr EnumName<BannerPosition> kNames[] = {
      {"TopCenter", BannerPosition::TopCenter}, {"BottomCenter", BannerPosition::BottomCenter}};
};

// Why a load or a show did not happen.
enum class AdErrorCode {
  NoFill,          // the network had no ad to give
  NotInitialized,  // asked before the network reported itself initialized
  UnknownAdUnit,   // no ad unit of that id and kind
  AdNotReady,      // shown without a loaded ad
  AdAlreadyShown,  // another full-screen ad is on screen
  NetworkError,    // the request did not get through
  DisplayFailed,   // a loaded ad could not be put on screen
};

struct AdErrorInfo {
  AdErrorCode code = AdErrorCode::NoFill;
  std::string message;
};

// What a rewarded ad grants; the game decides the actual reward itself.
struct AdReward {
  std::string label;
  int amount = 0;
};

// Handed over when the network has finished initializing.
struct AdSdkConfiguration {
  // Two-letter country the network serves ads for ("" when unknown).
  std::string countryCode;
};

}  // namespace platform
