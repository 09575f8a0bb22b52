#include "Classes/BrushCore/Storage/VQDBBatch.h"

#include "Classes/BrushCore/Storage/VQDBHandler.h"

VQDBBatch::VQDBBatch() : m_outermost(VQDBHandler::GetInstance()->BeginTransaction()) {}

VQDBBatch::~VQDBBatch() {
    if (m_outermost) VQDBHandler::GetInstance()->CommitTransaction();
}
