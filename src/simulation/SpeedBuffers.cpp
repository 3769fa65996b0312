/*
 * Puts speed modifiers on entities and takes them off again. One table ties each advert or shop
 * boost to its start and end events, its buffer, its remaining time and its multiple, and both the
 * following of boosts and the shop bonus walk that table. Timed buffers count down by themselves,
 * while held ones wait for an event or a caller to remove them.
 */
#include "simulation/SpeedBuffers.h"

#include "framework/events/EventDispatcher.h"
#include "framework/fsm/Entity.h"
#include "simulation/Street.h"

namespace kerbside {
namespace {

constexpr float kSpeedLevelBurstSeconds = 1.5f;

struct SpeedBoost {
    std::string_view start, end;
    BufferID buffer;
    double (CommonData::*timeLeft)() const;
    float shopMultiple;
    bool isAdvert = false;
};

constexpr SpeedBoost kSpeedBoosts[] = {
    {EventID::OnADSpeedingUpTrigger, EventID::onADSpeedingUpEnd, BufferID::ADSpeedUp, &CommonData::ADSpeedingLeftTime,
     0, true},
    {EventID::OnShopDoubleSpeedUpTrigger, EventID::OnShopDoubleSpeedUpEnd, BufferID::ShopDoubleSpeed,
     &CommonData::ShopDoubleSpeedLeftTime, 2},
    {EventID::OnShopThreeTimesSpeedUpTrigger, EventID::OnShopThreeTimesSpeedUpEnd, BufferID::ShopThreeTimesSpeed,
     &CommonData::ShopThreeTimesSpeedLeftTime, 3},
    {EventID::OnShopFiveTimesSpeedUpTrigger, EventID::OnShopFiveTimesSpeedUpEnd, BufferID::ShopFiveTimesSpeed,
     &CommonData::ShopFiveTimesSpeedLeftTIme, 5},
};

}  // namespace

KERBSIDE_BUFFER(TemporaryStop, TemporaryStop);
KERBSIDE_BUFFER(MouseClickSpeedUp, MouseClickSpeedUp);
KERBSIDE_BUFFER(SpeedLevelChange, SpeedLevelChange);
KERBSIDE_BUFFER(ADSpeedUp, ADSpeedUp);
KERBSIDE_BUFFER(CarrySpeedDown, CarrySpeedDown);
KERBSIDE_BUFFER(CarDash, CarDash);
KERBSIDE_BUFFER(ShopDoubleSpeed, ShopDoubleSpeedUp);
KERBSIDE_BUFFER(ShopThreeTimesSpeed, ShopThreeTimesSpeedUp);
KERBSIDE_BUFFER(ShopFiveTimesSpeed, ShopFiveTimesSpeedUp);

void TimedBuffer::Update(float dt) {
    totalTime -= dt;
    // Strictly below zero: a buffer that lands on exactly 0 stays for one more update.
    if (totalTime < 0 && entity) entity->RemoveBuffer(id);
}

void FollowSpeedBoosts(Entity& entity, double advertRunningAbove) {
    EventDispatcher& events = EventDispatcher::Instance();
    for (const SpeedBoost& boost : kSpeedBoosts) {
        const double runningAbove = boost.isAdvert ? advertRunningAbove : 0;
        // The listeners below hear only of later starts, so a boost that is already running has to
        // be applied here. With advertRunningAbove at 5, an advert boost with 4 seconds left is
        // passed over.
        if ((street::Account().*boost.timeLeft)() > runningAbove) entity.AddBuffer(boost.buffer);
        events.AddListener(boost.start, &entity, [&entity, id = boost.buffer] { entity.AddBuffer(id); });
        events.AddListener(boost.end, &entity, [&entity, id = boost.buffer] { entity.RemoveBuffer(id); });
    }
}

void AddSpeedLevelBurst(Entity& entity) {
    // A null result means no new burst was added, and then no time is set.
    if (Buffer* burst = entity.AddBuffer(BufferID::SpeedLevelChange)) burst->totalTime = kSpeedLevelBurstSeconds;
}

float ShopSpeedBonus(const Entity& entity, float speed) {
    float bonus = 0;
    for (const SpeedBoost& boost : kSpeedBoosts) {
        // Bonuses add up rather than multiply: at speed 2, the double and five times boosts give 4
        // + 10 = 14. The advert's multiple is 0, so it adds nothing here.
        if (entity.GetBuffer(boost.buffer)) bonus += boost.shopMultiple * speed;
    }
    return bonus;
}

}  // namespace kerbside
