/*
 * Declares the switches that set up the bidding partner, the call that starts it for one app id,
 * and the query that tells whether it is up. It holds no state of its own.
 */
#pragma once

#include <string>
#include <vector>

namespace Tarnwell::sdk {

/// The partner that bids into the mediation's auctions.
class HeaderBidding {
public:
    enum class MraidPolicy { Automatic, Custom };
    // `Unknown` comes first, so a zero-initialised value names no network.
    enum class AdNetwork { Unknown, Max };

    virtual ~HeaderBidding() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void EnableTesting(bool enabled) = 0;
    virtual void EnableLogging(bool enabled) = 0;
    virtual void UseGeoLocation(bool enabled) = 0;
    virtual void SetMraidPolicy(MraidPolicy policy) = 0;
    virtual void SetAdNetwork(AdNetwork network) = 0;
    virtual void SetMraidVersions(const std::vector<std::string>& versions) = 0;
};

}  // namespace Tarnwell::sdk
