#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdsService.h"
#include "engine/sdk/ServiceScheduler.h"

namespace engine {

// The ads service's local stand-in. Tests and settings steer it (fill or no fill, delays,
// show failures, what an impression pays) and read what the game asked of it.
//
// Timeline, every step on the main thread at the end of a frame:
// - Initialize: the completion callback after the start-up delay;
// - Load: loaded (fill) or failed to load (no fill, with the load error) after the load
//   delay; a newer load or a destroy drops an earlier load's answer;
// - Show of a loaded ad: opened on the next frame; the show duration later the earned
//   reward (rewarded ads watched to the end) and the paid impression; closed one frame
//   after that. A rewarded ad the player closes early pays its impression and closes with
//   no reward. A shown ad is no longer loaded.
// - Show that fails (steered failure, or an ad that is not loaded): failed to show on the
//   next frame.
class LocalAdsService final : public AdsService {
public:
    static constexpr int kNoFillCode = 3;
    static constexpr int kNotReadyCode = 4;

    struct AdCall {
        enum class Kind { Create, Load, Show, Destroy };
        Kind kind = Kind::Create;
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        AdRequest request;  // for a load
    };

    LocalAdsService();

    void SetAppPauseOnBackground(bool pause) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void Initialize(std::function<void(const AdapterStatusMap&)> onComplete) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;
    std::string RevenueSourceName() const override { return "local_ads"; }

    // Steering. A change applies to every answer given after it. Defaults: one ready adapter
    // "LocalAdapter" (also the response's adapter), start-up in 10-30 frames; for each format
    // fill, loads in 30-90 frames, shows of 60-180 frames paying 1000 micros USD (precise);
    // a reward of 1 "Reward", rewarded ads watched to the end.
    void SetAdapterStatuses(AdapterStatusMap statuses);
    void SetInitializeDelay(FrameDelay delay);
    void SetFill(AdFormat format, bool fill);
    void SetLoadError(AdFormat format, AdError error);
    void SetLoadDelay(AdFormat format, FrameDelay delay);
    // An error makes every later show fail with it; nullopt lets shows succeed again.
    void SetShowFailure(AdFormat format, std::optional<AdError> error);
    void SetShowDuration(AdFormat format, FrameDelay delay);
    void SetPaidValue(AdFormat format, AdValue value);
    void SetReward(Reward reward);
    // Whether the player watches a rewarded ad to its end (and earns the reward) or closes it early.
    void SetWatchedToEnd(bool watched);
    void SetResponseAdapterName(std::string name);
    bool fills(AdFormat format) const { return behaviour(format).fill; }
    bool watchedToEnd() const { return watchedToEnd_; }

    // What the game asked: the latest kCallsKept calls at least, so a long session holds a
    // bounded list.
    static constexpr size_t kCallsKept = 512;
    const std::vector<AdCall>& calls() const { return calls_; }
    int initializeCount() const { return initializeCount_; }
    bool appPauseOnBackground() const { return appPauseOnBackground_; }
    const RequestConfiguration& requestConfiguration() const { return requestConfiguration_; }

    void Reset();

private:
    template <class Interface>
    friend class LocalAd;

    struct FormatBehaviour {
        bool fill = true;
        AdError loadError{kNoFillCode, "No fill."};
        FrameDelay loadDelay{30, 90};
        std::optional<AdError> showFailure;
        FrameDelay showDuration{60, 180};
        AdValue paidValue{1000, "USD", AdValuePrecision::Precise};
    };

    const FormatBehaviour& behaviour(AdFormat format) const;
    FormatBehaviour& Behaviour(AdFormat format);
    void Record(AdCall call);

    FormatBehaviour interstitial_;
    FormatBehaviour rewarded_;
    AdapterStatusMap adapterStatuses_;
    FrameDelay initializeDelay_;
    Reward reward_;
    bool watchedToEnd_ = true;
    std::string responseAdapterName_;

    std::vector<AdCall> calls_;
    int initializeCount_ = 0;
    bool appPauseOnBackground_ = false;
    RequestConfiguration requestConfiguration_;
};

}  // namespace engine
