// CWexlorManager: voice-broadcast files, albums, configuration and custom
// resources, algorithms.
#include "WexlorManager.h"

#include "AlgorithmMathod.h"
#include "ResourceMathod.h"
#include "RsuAlbumMathod.h"
#include "VoiceBroadcastMathod.h"

_GUID CWexlorManager::CreateVoiceBroadcastFile(const char* name, const char* text, const char* fileData,
                                               u32 fileLength) {
    CWexlor* pack = CheckPack();
    return pack == nullptr ? GUID_NULL : VoiceBroadcastMathod::Create(pack, name, text, fileData, fileLength);
}

bool CWexlorManager::DeleteVoiceBroadcastFile(const _GUID& file) {
    return Build(&VoiceBroadcastMathod::Delete, file);
}

_GUID CWexlorManager::CreateAlbum(_GUID album, const char* name, const char* firstText,
                                  const char* secondText, const _GUID& firstGUID, const _GUID& secondGUID) {
    return Created(
        Build(0, &RsuAlbumMathod::Create, album, name, firstText, secondText, &firstGUID, &secondGUID));
}

bool CWexlorManager::ModifyAlbum(_GUID album, const char* name, const char* firstText, const char* secondText,
                                 const _GUID& firstGUID, const _GUID& secondGUID) {
    return Build(&RsuAlbumMathod::Modify, album, name, firstText, secondText, &firstGUID, &secondGUID);
}

// An album created in this package and absent from the tree is not
// deleted (its create item stays): false. One known nowhere: true.
bool CWexlorManager::DelAlbum(_GUID album) {
    return Build(&RsuAlbumMathod::Delete, album) || (CheckPack() != nullptr && !IsNewNode(album));
}

_GUID CWexlorManager::CreateConfig(u32 id, const char* text) {
    CWexlor* pack = CheckPack();
    return pack == nullptr ? GUID_NULL : CConfigResMathod::Create(pack, id, text);
}

bool CWexlorManager::ModifyConfig(const _GUID& resource, u32 id, const char* text) {
    return Build(&CConfigResMathod::Modify, resource, id, text);
}

_GUID CWexlorManager::CreateCustom(u32 id, const char* text) {
    CWexlor* pack = CheckPack();
    return pack == nullptr ? GUID_NULL : CCustomResMathod::Create(pack, id, text);
}

bool CWexlorManager::ModifyCustom(const _GUID& resource, u32 id, const char* text) {
    return Build(&CCustomResMathod::Modify, resource, id, text);
}

bool CWexlorManager::CreateAlgorithm(const _GUID& algorithm, u32 value, const char* firstText,
                                     const char* secondText, const char* thirdText) {
    return Build(&AlgorithmMathod::Create, &algorithm, value, firstText, secondText, thirdText);
}

bool CWexlorManager::DeleteAlgorithm(const _GUID& algorithm) {
    return Build(&AlgorithmMathod::Delete, algorithm);
}
