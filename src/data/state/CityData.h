#pragma once

#include "data/state/Models.h"
#include "data/tables/Beans.h"

namespace kerbside {

/// One city's progress.
class CityData {
public:
    explicit CityData(int cityId = 1) { model.CityId = cityId; }

    CityDataModel& dataModel() { return model; }
    const CityDataModel& dataModel() const { return model; }

    int CityId() const { return model.CityId; }
    void SetCityId(int value) { model.CityId = value; }
    double DistanceTravelled() const { return model.DistanceTravelled; }
    void SetDistanceTravelled(double value) { model.DistanceTravelled = value; }
    bool CoinRewardedAfterFinish() const { return model.CoinRewardedAfterFinish; }
    void SetCoinRewardedAfterFinish(bool value) { model.CoinRewardedAfterFinish = value; }
    bool GarbageDealedAfterFinish() const { return model.GarbageDealedAfterFinish; }
    void SetGarbageDealedAfterFinish(bool value) { model.GarbageDealedAfterFinish = value; }

    /// Null for a city that is not in the table.
    const t_cityBean* cityBean() const;
    /// The record of the city's world; for a city that is not in the table, of the current world.
    BigCityData& bigCityData() const;

    void OnGarbageCollected(int total) const;
    /// Always 0.
    float CurrentCityCollectedProgress() const { return 0; }

private:
    CityDataModel model;
};

}  // namespace kerbside
