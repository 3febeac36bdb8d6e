#pragma once
// Writing a class's description once. The inspector, the state dump, scripts and the class
// registry all read the same lists, so each name is typed in one place only.
//
// Class-level fields, with their types and application-start values, as an X-macro list:
//
//   struct bikeSelection {
//   #define DR_FIELDS(X) X(int, bikeCount, 1) /* 1 heavy, 2 Harley */ X(bool, backToMode, false)
//     DR_CLASS_FIELDS(bikeSelection, DR_FIELDS)
//   #undef DR_FIELDS
//   };
//
// declares `static inline int bikeCount{1};` and so on, `kClassName` and `describeClass`, which is
// what ClassRegistry::add<T>() takes.
//
// A component names itself with DR_COMPONENT_NAME(Class), and its inspect() lists instance fields
// and operations with DR_FIELD(in, member), DR_OPERATION(in, method) and DR_OPERATION_ARG.

#include "engine/core/Inspector.h"

#include <string>
#include <string_view>

#define DR_CLASS_FIELD_DECLARE_(type, name, start) static inline type name{start};
#define DR_CLASS_FIELD_DESCRIBE_(type, name, start) c.field(#name, name, start);

#define DR_CLASS_FIELDS(Class, LIST)                                                                         \
  static constexpr std::string_view kClassName = #Class;                                                     \
  LIST(DR_CLASS_FIELD_DECLARE_)                                                                              \
  static void describeClass([[maybe_unused]] ::dr::ClassFieldInspector& c) { LIST(DR_CLASS_FIELD_DESCRIBE_) }

#define DR_COMPONENT_NAME(Class)                                                                             \
  static constexpr std::string_view kClassName = #Class;                                                     \
  std::string_view className() const override { return kClassName; }

#define DR_FIELD(inspector, member) (inspector).field(#member, &(member))
#define DR_OPERATION(inspector, method)                                                                      \
  (inspector).operation(#method, [this](const std::string&) { method(); })
// An operation that takes the script's argument text as it is.
#define DR_OPERATION_ARG(inspector, method)                                                                  \
  (inspector).operation(#method, [this](const std::string& argument) { method(argument); })
