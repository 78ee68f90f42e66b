#include "RsuAlbumMathod.h"

#include "UserRightMathod.h"

namespace {

// Every field but the GUID and the mask, from the arguments.
auto albumFields(const char* name, const char* firstText, const char* secondText, const _GUID* firstGUID,
                 const _GUID* secondGUID) {
    return [=](AlbumRecord& r) {
        ConfigMathod::CopyText(r.name, name);
        ConfigMathod::CopyText(r.firstText, firstText);
        ConfigMathod::CopyText(r.secondText, secondText);
        ConfigMathod::PutField(r, &AlbumRecord::firstGUID, firstGUID != nullptr ? *firstGUID : GUID_NULL);
        ConfigMathod::PutField(r, &AlbumRecord::secondGUID, secondGUID != nullptr ? *secondGUID : GUID_NULL);
        return true;
    };
}

}  // namespace

namespace RsuAlbumMathod {

_GUID Create(CWexlor* pack, _GUID album, const char* name, const char* firstText, const char* secondText,
             const _GUID* firstGUID, const _GUID* secondGUID) {
    return kFamily.CreateWithGuid(pack, album,
                                  albumFields(name, firstText, secondText, firstGUID, secondGUID));
}

bool Modify(CWexlor* pack, _GUID album, const char* name, const char* firstText, const char* secondText,
            const _GUID* firstGUID, const _GUID* secondGUID) {
    return kFamily.Stored(pack, album, AlbumFieldMask::kAll,
                          albumFields(name, firstText, secondText, firstGUID, secondGUID));
}

bool Delete(CWexlor* pack, const _GUID& album) {
    return kFamily.DeleteGuid(
        pack, album, [pack](CLocalNode* node) { UserRightMathod::RemoveNodeRights(pack, node->GetGUID()); });
}

bool GetExisting(const _GUID& album, AlbumRecord* out) { return kFamily.ReadStored(album, out); }

}  // namespace RsuAlbumMathod
