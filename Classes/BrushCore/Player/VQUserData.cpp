// How the profile is loaded, stored, saved and replaced. Its changes are in VQUserDataChanges.cpp.
#include "Classes/BrushCore/Player/VQUserData.h"

#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/BrushCore/Storage/IStore.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/VQFile.h"
#include "Classes/BrushCore/Storage/VQFileSerializer.h"
#include "Classes/Network/VQGameNetwork.h"
#include "engine/platform/Files.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelSDKUtil.h"

namespace {

// The quests lie in the same JSON object as the plain values, under this key.
constexpr const char* kTasksKey = "tasks";

}  // namespace

std::shared_ptr<VQUserData> VQUserData::Create() {
    return std::make_shared<VQUserData>(Private());
}

VQUserData::VQUserData(Private) : m_values(VQProfileValues::ForNewPlayer()) {}

std::shared_ptr<VQUserDataBase> VQUserData::Clone() const {
    return Create();
}

bool VQUserData::Init(IStore* store) {
    SetStore(store);
    const std::string text = store->Retrive();
    // A refused text leaves the new player's values from the constructor untouched.
    if (!Parse(fromJsonStream(text))) store->KeepDamaged(text);
    return Init();
}

bool VQUserData::Init() {
    OnDataUpdated();
    return true;
}

bool VQUserData::InitWithExistJson(IStore* store, const Json::Value& value) {
    // A refused value returns before the store is attached, so this object cannot write over what
    // the store holds.
    if (!Parse(value)) return false;
    Init();
    SetStore(store);
    return true;
}

void VQUserData::Update(float) {
    m_frameTime = VQGetCurrentSeconds();
}

std::string VQUserData::GetUserID() const {
    return KelSDKUtil::getInstance()->GetUniqueUserId();
}

Json::Value VQUserData::toJSON() const {
    Json::Value json = ToJson(m_values);
    json[kTasksKey] = m_tasks.toJSON();
    return json;
}

bool VQUserData::Parse(const Json::Value& value) {
    // Keys missing from the copy fall back to the initialisers, not to the present profile.
    VQProfileValues values;
    values.rewardClaimTime = m_values.rewardClaimTime;  // A copy without it must not hand out the bonus again.
    VQTaskData tasks = m_tasks;
    const Json::Value& tasksJson = JsonMember(value, kTasksKey);
    // A copy without quests is read as an empty object, so that the missing key alone does not
    // refuse it.
    if (!FromJson(value, values) || !JsonFields::Read(tasksJson.isNull() ? Json::objectValue : tasksJson, tasks)) {
        KelLog(KEL_LOG_ERROR, "Invalid json value for VQUserData!");
        return false;
    }
    KelLog("Server data version : %lld", static_cast<long long>(values.dataVersion));
    // An equal version is taken. At version 7, a copy with 6 is ignored and one with 7 or 8
    // replaces the profile.
    if (values.dataVersion < m_values.dataVersion) return true;

    // Values and quests are both in place before anyone is told of the change.
    m_values = std::move(values);
    m_tasks = std::move(tasks);
    VQTaskData::AnnounceChange();
    OnDataUpdated();
    return true;
}

void VQUserData::OnDataUpdated() {
    // Comes first, so that the base class already finds the corrected time.
    UpdateFirstLoginTime();
    VQUserDataBase::OnDataUpdated();
}

// Keeps the earliest plausible time: 0 means unset, and a time ahead of the clock is pulled back.
// With the clock at 4000, a stored 5000 becomes 4000 and a stored 3000 stays.
void VQUserData::UpdateFirstLoginTime() {
    const int now = VQGetCurrentSeconds();
    if (m_values.firstLoginTime == 0 || m_values.firstLoginTime > now) m_values.firstLoginTime = now;
}

void VQUserData::Commit() {
    // The version must not wrap: a negative one would look older than any other copy and fail the
    // check in VQProfileValues::Fields().
    m_values.dataVersion = SaturatingAdd<int64_t>(m_values.dataVersion, 1);
    OnDataUpdated();
}

// The upload carries the version from before the change, so the server's copy never outranks this one.
void VQUserData::SaveAndCommit() {
    // From version 7, the file and the upload both say 7 and the profile moves on to 8, so either
    // copy is ignored if it is read back later in the session.
    Save();
    Commit();
}

std::string VQUserData::GetFilePath() {
    return engine::Files::writableFolder() + "userdata.dat";
}

bool VQUserData::Save() {
    Json::Value request;
    request["data"] = toJSON();
    // Written on the disk's thread, where the five saves of a payout in one frame come to one.
    VQReplaceFileLater(GetFilePath(), ToStyledJson(request["data"]));
    // Copied for the callback, since the profile may have moved to a later version when the reply
    // comes.
    const long long version = m_values.dataVersion;
    VQGameNetwork::GetInstance()->SaveUserData(request, [version](bool success, const Json::Value&) {
        if (success) KelLog("Save user data success! data ver. %lld", version);
    });
    return true;
}

// Also true when the file was read but is older than the profile, which then stays as it is.
bool VQUserData::Load() {
    VQEngineFile file;
    Json::Value json;
    return file.Open(GetFilePath(), "rb") && VQJsonReader(&file).Parse(json) && Parse(json);
}
