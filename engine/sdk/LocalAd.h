#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/LocalAdsService.h"

namespace engine {

// One interstitial or rewarded ad of the local ads service; see LocalAdsService for its
// timeline. An ad with events still to come stays alive until they are delivered, as an
// ad in flight does on a device.
template <class Interface>
class LocalAd final : public Interface, public std::enable_shared_from_this<LocalAd<Interface>> {
public:
    LocalAd(LocalAdsService& service, std::string unitId) : service_(service), unitId_(std::move(unitId)) {}

    const std::string& unitId() const override { return unitId_; }
    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    void Destroy() override;
    std::string ResponseAdapterName() const override { return adapterName_; }

private:
    static constexpr AdFormat kFormat =
        std::is_base_of_v<RewardedAd, Interface> ? AdFormat::Rewarded : AdFormat::Interstitial;

    // The step runs unless the ad was destroyed first.
    void After(FrameDelay delay, std::function<void(LocalAd&)> step);
    void FailToShow(AdError error);

    LocalAdsService& service_;
    std::string unitId_;
    bool loaded_ = false;
    bool destroyed_ = false;
    uint64_t loadTicket_ = 0;
    std::string adapterName_;
};

}  // namespace engine
