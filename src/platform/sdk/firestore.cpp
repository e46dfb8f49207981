/*
 * Turns document and collection handles into calls on the registered `Firestore`. A handle holds a
 * path, and for a collection its filters, so making one touches no service. Reads and writes look
 * the service up when they are called.
 */
#include "platform/sdk/firestore.h"

#include <nlohmann/json.hpp>

#include "platform/formats/files.h"
#include "platform/sdk/registry.h"
#include "platform/sdk/service_error.h"

namespace Jorvane::sdk {

DocumentSnapshot::DocumentSnapshot(std::string id, Json fields)
    : id_(std::move(id)), fields_(std::make_shared<Json>(std::move(fields))) {}

// A document without fields holds an empty object, which is not null, so it still exists.
bool DocumentSnapshot::Exists() const {
  return !fields_->is_null();
}

Task<DocumentSnapshot> DocumentReference::GetSnapshotAsync() const {
  return Get<Firestore>().Get(path_);
}

Task<> DocumentReference::SetAsync(const Json& fields, WriteMode mode) const {
  return Get<Firestore>().Write(path_, fields, mode);
}

Task<> DocumentReference::UpdateAsync(const std::string& field, const Json& value) const {
  return SetAsync(Json::object({{field, value}}), WriteMode::Update);
}

CollectionReference::CollectionReference(std::string path)
    : path_(std::move(path)), equalTo_(std::make_shared<Json>(Json::object())) {}

// The filters play no part here: a narrowed collection still hands out a reference to any valid
// id.
DocumentReference CollectionReference::Document(std::string_view id) const {
  if (!IsPlainFileName(id)) throw ServiceError(fmt::format("\"{}\" is not a document id", id));
  return DocumentReference(fmt::format("{}/{}", path_, id));
}

CollectionReference CollectionReference::WhereEqualTo(const std::string& field,
                                                      const Json& value) const {
  // Copies of a collection share their filters, so a new set is made and this collection stays as
  // it was. A second filter on the same field replaces the first.
  const auto equalTo = std::make_shared<Json>(*equalTo_);
  (*equalTo)[field] = value;
  CollectionReference narrowed = *this;
  narrowed.equalTo_ = equalTo;
  return narrowed;
}

Task<std::vector<DocumentSnapshot>> CollectionReference::GetSnapshotAsync() const {
  return Get<Firestore>().Query(path_, *equalTo_);
}

}  // namespace Jorvane::sdk
