#include "engine/node.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// Count of local-transform and parent changes of every node. Starts at 1 so that a
// stamp of 0 marks a cache never computed.
std::atomic<std::uint64_t> g_nodeChanges{1};

} // namespace

void CNode::Touch()
{
    m_stamp = g_nodeChanges.fetch_add(1, std::memory_order_relaxed) + 1;
    m_world.valid = 0;
    m_rootRelative.valid = 0;
}

void CNode::SetParent(CNode* parent)
{
    m_pParent = parent;
    Touch();
}

void CNode::SetLocal(const CTransform& transform)
{
    m_local = transform;
    m_bHasLocal = 1;
    Touch();
}

void CNode::SetTranslation(const CVector3& translation)
{
    m_local.t = translation;
    m_bHasLocal = 1;
    Touch();
}

const CTransform& CNode::GetWorld(int& recompute) { return Query(Chain::World, recompute); }

const CTransform& CNode::GetRootRelative(int& recompute) { return Query(Chain::RootRelative, recompute); }

void CNode::CopyWorld(CTransform& out)
{
    int recompute = 0;
    out = GetWorld(recompute);
}

void CNode::CopyRootRelative(CTransform& out)
{
    int recompute = 0;
    out = GetRootRelative(recompute);
}

// Walks up to the nearest node whose result needs no computation (the chain's top,
// or a cache already confirmed since the last change anywhere), then composes
// parent * local downwards, reusing every cache whose chain has not changed since it
// was computed. Iterative, so a bone chain as deep as a file says costs no stack.
const CTransform& CNode::Query(Chain chain, int& recompute)
{
    const bool world = chain == Chain::World;
    auto cacheOf = [world](CNode* node) -> Cache& { return world ? node->m_world : node->m_rootRelative; };
    // The chain's top returns its local transform directly: for the world transform
    // the parentless root, for the root-relative one a node directly under it.
    auto isTop = [world](const CNode* node) {
        return world ? node->m_pParent == nullptr
                     : node->m_pParent == nullptr || node->m_pParent->m_pParent == nullptr;
    };
    const std::uint64_t now = g_nodeChanges.load(std::memory_order_relaxed);

    thread_local std::vector<CNode*> path;
    path.clear();
    CNode* base = this;
    while (!isTop(base)) {
        const Cache& cache = cacheOf(base);
        if (!recompute && cache.valid && cache.checkedAt == now)
            break;
        path.push_back(base);
        base = base->m_pParent;
    }

    const CTransform* value;
    std::uint64_t chainStamp;
    if (isTop(base)) {
        value = &base->m_local;
        chainStamp = base->m_stamp;
    } else {
        value = &cacheOf(base).value;
        chainStamp = cacheOf(base).chainStamp;
    }

    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        CNode* node = *it;
        Cache& cache = cacheOf(node);
        chainStamp = std::max(chainStamp, node->m_stamp);
        if (recompute || !cache.valid || cache.chainStamp != chainStamp) {
            cache.value = *value * node->m_local;
            cache.valid = 1;
            cache.chainStamp = chainStamp;
            recompute = 1;
        }
        cache.checkedAt = now;
        value = &cache.value;
    }
    return *value;
}
