#include "engine/pose_memo.h"

void CPoseMemo::Forget() {
    m_nModel = 0;
    // A figure put away gives its memory back.
    m_views = {};
    m_kept = {};
}
