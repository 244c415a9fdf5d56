#pragma once

// What the character senses each tick before its behaviours choose: the last
// characters typed (or put there by a request) and where its target point has
// been.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "desktop/runtime/motion_controller.h"

class CSensorSet;

class CSensor {
public:
    virtual ~CSensor() = default;
    virtual void Update(CSensorSet& set) = 0;
};

// The last three characters taken from the application's slot, newest first.
class CKeySensor final : public CSensor {
public:
    void Update(CSensorSet& set) override;
    int Newest() const { return m_chars[0]; }

    std::array<int, 3> m_chars{};
};

struct SensedPoint {
    int x = 0, y = 0;
};

// The last three target points, newest first, the target's movement over the
// last two ticks and where the target lies from the character.
class CMouseSensor final : public CSensor {
public:
    CMouseSensor();
    void Update(CSensorSet& set) override;
    int Moved() const { return m_nSumX + m_nSumY; }

    std::array<SensedPoint, 3> m_points;
    int m_nSumX = 0, m_nSumY = 0;
    TargetGeometryResult m_geometry;
};

inline constexpr char kKeySensor[] = "key";
inline constexpr char kMouseSensor[] = "mouse";

class CSensorSet {
public:
    explicit CSensorSet(CMotionController& controller) : m_controller(controller) {}

    // Empties the set and adds a fresh key and mouse sensor.
    bool Load();
    void Clear() { m_sensors.clear(); }
    CSensor* Find(const std::string& name) const;
    void Tick();

    // The two sensors Load adds; null when the set is empty.
    CKeySensor* Key() const { return static_cast<CKeySensor*>(Find(kKeySensor)); }
    CMouseSensor* Mouse() const { return static_cast<CMouseSensor*>(Find(kMouseSensor)); }
    CMotionController& Controller() const { return m_controller; }

private:
    CMotionController& m_controller;
    std::map<std::string, std::unique_ptr<CSensor>> m_sensors;
};
