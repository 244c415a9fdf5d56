#include "desktop/runtime/sensors.h"

#include <cstdlib>

#include "desktop/runtime/desktop_state.h"

namespace {

// The application's last-character slot is read once: taking clears it.
int TakeLastChar()
{
    const int c = Desktop().lastChar;
    Desktop().lastChar = 0;
    return c;
}

}  // namespace

void CKeySensor::Update(CSensorSet&)
{
    m_chars[2] = m_chars[1];
    m_chars[1] = m_chars[0];
    m_chars[0] = TakeLastChar();
}

CMouseSensor::CMouseSensor()
{
    m_points.fill({Desktop().targetX, Desktop().targetY});
}

void CMouseSensor::Update(CSensorSet& set)
{
    m_nSumX -= std::abs(m_points[1].x - m_points[2].x);
    m_nSumY -= std::abs(m_points[1].y - m_points[2].y);
    m_points[2] = m_points[1];
    m_points[1] = m_points[0];
    m_points[0] = {Desktop().targetX, Desktop().targetY};
    m_nSumX += std::abs(m_points[0].x - m_points[1].x);
    m_nSumY += std::abs(m_points[0].y - m_points[1].y);
    // This reading also brings the heading back within one turn, which the
    // turns toward an entry's angle rely on.
    m_geometry = set.Controller().TargetGeometry(m_points[0].x, m_points[0].y);
}

bool CSensorSet::Load()
{
    Clear();
    m_sensors.emplace(kKeySensor, std::make_unique<CKeySensor>());
    m_sensors.emplace(kMouseSensor, std::make_unique<CMouseSensor>());
    return true;
}

CSensor* CSensorSet::Find(const std::string& name) const
{
    const auto found = m_sensors.find(name);
    return found == m_sensors.end() ? nullptr : found->second.get();
}

void CSensorSet::Tick()
{
    for (auto& [name, sensor] : m_sensors) sensor->Update(*this);
}
