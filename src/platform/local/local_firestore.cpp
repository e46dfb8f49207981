#include "platform/local/local_firestore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/formats/files.h"
#include "platform/formats/strings.h"
#include "platform/sdk/firebase_auth.h"
#include "platform/sdk/registry.h"

namespace Jorvane::local {
namespace {

constexpr char kService[] = "firestore";
constexpr std::string_view kExtension = ".json";

std::string IdOf(const std::string& documentPath) {
  return documentPath.substr(documentPath.rfind('/') + 1);
}

bool Matches(const Json& fields, const Json& equalTo) {
  return std::ranges::all_of(equalTo.items(), [&](const auto& filter) {
    const auto field = fields.find(filter.key());
    return field != fields.end() && *field == filter.value();
  });
}

}  // namespace

LocalFirestore::LocalFirestore(std::shared_ptr<Backend> backend)
    : backend_(std::move(backend)),
      written_(std::make_shared<Json>(backend_->LoadState<Json>(kService))) {
  if (!written_->is_object()) *written_ = Json::object();
}

Task<sdk::DocumentSnapshot> LocalFirestore::Get(std::string documentPath) {
  co_await Call("Get", Kind::Document, documentPath, Json::object());
  co_return sdk::DocumentSnapshot(IdOf(documentPath), Fields(documentPath));
}

Task<std::vector<sdk::DocumentSnapshot>> LocalFirestore::Query(std::string collectionPath,
                                                               Json equalTo) {
  co_await Call("Query", Kind::Collection, collectionPath, {{"equalTo", equalTo}});
  std::vector<sdk::DocumentSnapshot> documents;
  for (const std::string& id : DocumentIds(collectionPath)) {
    Json fields = Fields(collectionPath + "/" + id);
    if (!fields.is_null() && Matches(fields, equalTo))
      documents.emplace_back(id, std::move(fields));
  }
  co_return documents;
}

Task<> LocalFirestore::Write(std::string documentPath, Json fields, sdk::WriteMode mode) {
  using enum sdk::WriteMode;
  if (!fields.is_object()) throw sdk::ServiceError("A document's fields must be a JSON object");
  co_await Call(mode == Update ? "Update" : "Set", Kind::Document, documentPath,
                {{"merge", mode != Overwrite}, {"fields", fields}});

  Json document = mode == Overwrite ? Json() : Fields(documentPath);
  if (mode == Update && document.is_null()) {
    throw sdk::ServiceError("No document to update: " + documentPath);
  }
  document.update(fields, /*merge_objects=*/mode == Merge);

  Json written = *written_;
  written[documentPath] = std::move(document);
  backend_->SaveState(kService, written);
  *written_ = std::move(written);
}

Task<> LocalFirestore::TerminateAsync() {
  terminated_ = true;
  return {};
}

Task<> LocalFirestore::Call(std::string_view call, Kind kind, std::string path, Json args) {
  if (terminated_) throw sdk::ServiceError("Firestore has been terminated");
  const std::vector<std::string> segments = Split(path, '/');
  const Kind named = segments.size() % 2 == 0 ? Kind::Document : Kind::Collection;
  if (named != kind || !std::ranges::all_of(segments, IsPlainFileName)) {
    throw sdk::ServiceError("Invalid Firestore path: " + path);
  }

  Json recorded = {{"path", path}};
  recorded.update(args);
  co_await backend_->RoundTrip(kService, call, recorded);
  if (!sdk::Get<sdk::FirebaseAuth>().CurrentUser()) {
    throw sdk::ServiceError("Firestore refuses a user who is not signed in");
  }
}

Json LocalFirestore::Fields(const std::string& documentPath) const {
  if (written_->contains(documentPath)) return written_->at(documentPath);
  const std::string file = fmt::format("{}/{}{}", kService, documentPath, kExtension);
  Json fields = backend_->ReadJson(file);
  if (!fields.is_null() && !fields.is_object()) {
    throw sdk::ServiceError(file + " holds no JSON object");
  }
  return fields;
}

std::set<std::string> LocalFirestore::DocumentIds(const std::string& collectionPath) const {
  std::set<std::string> ids;
  for (const std::string& name : backend_->List(fmt::format("{}/{}", kService, collectionPath))) {
    if (name.ends_with(kExtension)) ids.insert(name.substr(0, name.size() - kExtension.size()));
  }
  for (const auto& document : written_->items()) {
    const std::string id = IdOf(document.key());
    if (document.key() == collectionPath + "/" + id) ids.insert(id);
  }
  return ids;
}

}  // namespace Jorvane::local
