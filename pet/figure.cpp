/*
 * Holds a figure's model, texture and motion and moves the model about the cage. A new motion is
 * bound in a spare object and swapped in only when binding succeeds, so the current one survives a
 * failure. Binding needs m_bLoaded, so CreateEmpty or Load has to come first.
 */
#include "pet/figure.h"

#include <utility>

#include "engine/matrix3.h"
#include "engine/model.h"
#include "engine/motion.h"
#include "engine/texture.h"
#include "engine/transform.h"
#include "pet/motion_cache.h"
#include "pet/texture_bmp.h"
#include "platform/core/game_path.h"

namespace {

constexpr float kCellSpacing = 700.0f;
constexpr float kEmptyModelAngle = 1.57f;

// Cell (2, 0, 1) has index 9 + 6 + 0 = 15 and lies at (700, 0, 700): the level z goes into the
// world's y, and the cell's y runs against the world's z.
constexpr std::array<CVector3, kGridCellCount> MakeCellPositions()
{
    std::array<CVector3, kGridCellCount> table{};
    for (int z = 0; z < kGridSide; ++z)
        for (int x = 0; x < kGridSide; ++x)
            for (int y = 0; y < kGridSide; ++y)
                table[static_cast<std::size_t>(CellIndex(x, y, z))] = {
                    kCellSpacing * static_cast<float>(x - 1), kCellSpacing * static_cast<float>(z - 1),
                    kCellSpacing * static_cast<float>(1 - y)};
    return table;
}

std::string Resolved(const std::string& systemPath) { return platform::GamePath::Resolve(systemPath).string(); }

}  // namespace

const std::array<CVector3, kGridCellCount> CellPositionTable = MakeCellPositions();

CFigure::CFigure() = default;

CFigure::~CFigure() = default;

void CFigure::Reset()
{
    // The motions go before the model for the same reason as in the destructor: a bound motion
    // points at it.
    m_pMotion.reset();
    m_pSpareMotion.reset();
    m_pTexture.reset();
    m_pModel.reset();
    // The remembered pose came from the model just dropped and must not be taken for that of the
    // next one.
    m_poseMemo.Forget();
    m_bLoaded = false;
}

bool CFigure::CreateEmpty()
{
    m_pMotion.reset();
    m_pModel = std::make_unique<CModel>();
    SetAngle(kEmptyModelAngle);
    // The figure counts as loaded although its model is empty, so BindMotionFrom accepts it; until
    // a motion is bound, SetFrame gives false.
    m_bLoaded = true;
    return true;
}

bool CFigure::Load(const std::string& modelPath, const std::string& texturePath)
{
    if (!LoadModel(modelPath, texturePath))
        return false;
    m_pMotion = std::make_unique<CMotion>();
    SetAngle(0.0f);
    m_bLoaded = true;
    return true;
}

bool CFigure::LoadModel(const std::string& modelPath, const std::string& texturePath)
{
    // Both files are loaded into locals first, so a bad texture cannot leave the new model paired
    // with the old texture.
    auto model = std::make_unique<CModel>();
    if (model->Load(Resolved(modelPath), ModelVariant::Game) != 0)
        return false;
    auto texture = std::make_unique<CTexture>();
    if (LoadTextureBmp(*texture, Resolved(texturePath)) != 0)
        return false;
    // From here until the next motion is set the figure has none, and SetFrame gives false. Load
    // fills the gap with an empty motion.
    m_pMotion.reset();
    m_pModel = std::move(model);
    m_pTexture = std::move(texture);
    SetAngle(0.0f);
    return true;
}

bool CFigure::LoadMotion(const std::string& motionPath)
{
    const CMotion* parsed = GameMotions().Find(motionPath);
    return parsed != nullptr && BindMotionFrom(*parsed);
}

bool CFigure::BindMotionFrom(const CMotion& parsed)
{
    // BindMotion reports success as 0. On failure only the spare has been touched.
    if (!m_bLoaded || BindMotion(SpareMotion(), parsed, m_pModel.get()) != 0)
        return false;
    SwapInSpareMotion();
    return true;
}

CMotion& CFigure::SpareMotion()
{
    if (!m_pSpareMotion)
        m_pSpareMotion = std::make_unique<CMotion>();
    return *m_pSpareMotion;
}

void CFigure::SwapInSpareMotion()
{
    // The first swap has no old motion to hand over, so an empty one is made to become the spare.
    // SpareMotion must have been called before, or the figure would end up without a motion.
    if (!m_pMotion)
        m_pMotion = std::make_unique<CMotion>();
    m_pMotion.swap(m_pSpareMotion);
}

bool CFigure::SetFrame(int frame)
{
    if (!m_bLoaded || !m_pMotion)
        return false;
    m_pMotion->Apply(static_cast<float>(frame));
    return true;
}

void CFigure::SetAngle(float angle)
{
    m_fAngle = angle;
    if (m_pModel)
        m_pModel->m_root.SetLocal(CTransform{RotationY(angle), g_zeroVector});
}

void CFigure::SetPosition(float x, float y, float z)
{
    if (m_pModel)
        m_pModel->m_root.SetTranslation(CVector3{x, y, z});
}

bool CFigure::PlaceAtCell(int x, int y, int z)
{
    // The check has to come before the lookup, since an index from outside the grid could miss the
    // table or name another cell.
    if (!InGrid(x, y, z))
        return false;
    const CVector3& p = CellPositionTable[static_cast<std::size_t>(CellIndex(x, y, z))];
    SetPosition(p.x, p.y, p.z);
    return true;
}
