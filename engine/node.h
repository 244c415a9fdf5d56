#pragma once

#include <cstdint>

#include "engine/transform.h"

// A scene node: a local transform relative to its parent, with cached world and
// root-relative transforms. Model roots, bones and cameras are nodes.
//
// A cache stays exact when any ancestor changes: every change stamps the node from
// one global counter, and a cache remembers the newest stamp on its chain, so a
// query recomputes only what an ancestor's change has made stale.
class CNode {
public:
    CNode() = default;
    explicit CNode(CNode* parent) : m_pParent(parent) {}
    CNode(const CNode&) = delete;
    CNode& operator=(const CNode&) = delete;

    CNode* GetParent() const { return m_pParent; }
    void SetParent(CNode* parent);

    const CTransform& GetLocal() const { return m_local; }
    void SetLocal(const CTransform& transform);
    // Replaces only the translation; the rotation stays.
    void SetTranslation(const CVector3& translation);
    int HasLocal() const { return m_bHasLocal; }

    // Current world transform (parent world * local). A node without parent returns
    // its local transform. recompute is raised when anything was recomputed; passing
    // it raised forces recomputation on the way down.
    const CTransform& GetWorld(int& recompute);
    // Current transform from this node's space into its chain's root (the model
    // root). A node directly under the root returns its local transform.
    const CTransform& GetRootRelative(int& recompute);

    void CopyWorld(CTransform& out);
    void CopyRootRelative(CTransform& out);

private:
    struct Cache {
        int valid = 0;
        CTransform value;
        std::uint64_t chainStamp = 0;  // newest change stamp on the chain when computed
        std::uint64_t checkedAt = 0;   // global change count when last found current
    };
    enum class Chain { World, RootRelative };

    const CTransform& Query(Chain chain, int& recompute);
    void Touch();

    CNode* m_pParent = nullptr;
    int m_bHasLocal = 0;
    CTransform m_local;
    std::uint64_t m_stamp = 0;
    Cache m_world;
    Cache m_rootRelative;
};
