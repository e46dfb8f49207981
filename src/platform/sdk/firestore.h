#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/task.h"
#include "platform/formats/record.h"

// Documents in collections. A path alternates between the two: "users/42", or
// "notification_categories/A/notifications" for a collection inside a document.
//
// A document's fields are a JSON object. A time is its ISO 8601 text, and a reference to another
// document is that document's path, to be followed with `DocumentReference(path)`.
//
// Every task may take any time. It throws `ServiceError` for a malformed path, without a connection
// and without a signed-in user.
namespace Jorvane::sdk {

class DocumentSnapshot {
 public:
  // `fields` is null for a document that does not exist.
  DocumentSnapshot(std::string id, Json fields);

  const std::string& Id() const { return id_; }
  bool Exists() const;
  const Json& Fields() const { return *fields_; }
  // The fields as a record. Throws `JsonError`.
  template <typename Record>
  Record ConvertTo() const {
    return FromJson<Record>(Fields());
  }

 private:
  std::string id_;
  std::shared_ptr<const Json> fields_;
};

enum class WriteMode {
  Overwrite,  // the document becomes exactly these fields
  Merge,      // the other fields stay, in nested maps too
  Update,     // the other fields stay, and the document must exist
};

class Firestore {
 public:
  virtual ~Firestore() = default;

  virtual Task<DocumentSnapshot> Get(std::string documentPath) = 0;
  // The documents that have all the fields of `equalTo` with those values, ordered by id.
  virtual Task<std::vector<DocumentSnapshot>> Query(std::string collectionPath, Json equalTo) = 0;
  virtual Task<> Write(std::string documentPath, Json fields, WriteMode mode) = 0;

  // Every later read and write fails.
  virtual Task<> TerminateAsync() = 0;
  // Drops what the device keeps of the server's documents.
  virtual Task<> ClearPersistenceAsync() = 0;
};

class DocumentReference {
 public:
  explicit DocumentReference(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  Task<DocumentSnapshot> GetSnapshotAsync() const;
  Task<> SetAsync(const Json& fields, WriteMode mode = WriteMode::Overwrite) const;
  Task<> UpdateAsync(const std::string& field, const Json& value) const;

 private:
  std::string path_;
};

// A collection, or those of its documents that pass the filters.
class CollectionReference {
 public:
  explicit CollectionReference(std::string path);

  // An id names one document of this collection: any other text throws `ServiceError`.
  DocumentReference Document(std::string_view id) const;
  CollectionReference WhereEqualTo(const std::string& field, const Json& value) const;
  Task<std::vector<DocumentSnapshot>> GetSnapshotAsync() const;

 private:
  std::string path_;
  std::shared_ptr<const Json> equalTo_;
};

}  // namespace Jorvane::sdk
