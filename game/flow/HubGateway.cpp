#include "game/flow/HubGateway.h"

#include "platform/time/Engine.h"

namespace rr {

namespace {
// The engine keeps one system object per type, so the gateway sits in a slot.
struct HubGatewaySlot {
    std::shared_ptr<HubGateway> gateway;
};
}  // namespace

HubGateway* HubGateway::Of(Engine& engine) {
    auto* slot = engine.Get<HubGatewaySlot>();
    return slot ? slot->gateway.get() : nullptr;
}

void HubGateway::Install(Engine& engine, std::shared_ptr<HubGateway> gateway) {
    auto* slot = engine.Get<HubGatewaySlot>();
    if (!slot) slot = &engine.Add<HubGatewaySlot>();
    slot->gateway = std::move(gateway);
}

}  // namespace rr
