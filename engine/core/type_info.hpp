// Type tables: fields, saveable fields, methods and sequences of a type, reached by name.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/value.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

namespace engine {

class Component;
class Asset;
class TypeDescriptor;

/// Writes references while a field is turned into JSON (the state dump, cloning, saves).
class ReferenceWriter {
public:
    virtual ~ReferenceWriter() = default;
    virtual Json writeObject(const Object* object) const = 0;
    virtual Json writeAsset(const Asset* asset) const = 0;
};

/// Resolves references while a field is read from JSON (scene files, cloning).
class ReferenceReader {
public:
    virtual ~ReferenceReader() = default;
    /// Null with an empty error for a JSON null; null with an error for a broken reference.
    virtual Object* readObject(const Json& value, std::string& error) = 0;
    virtual std::shared_ptr<Asset> readAsset(const Json& value, std::string& error) = 0;
};

/// Writes object references as hierarchy paths ("A/B/C") and assets as their paths.
class PathReferenceWriter : public ReferenceWriter {
public:
    Json writeObject(const Object* object) const override;
    Json writeAsset(const Asset* asset) const override;
};

/// Accepts only nulls: for values that carry no references (saves, script values).
class NullReferenceReader : public ReferenceReader {
public:
    Object* readObject(const Json& value, std::string& error) override;
    std::shared_ptr<Asset> readAsset(const Json& value, std::string& error) override;
};

struct EnumEntry {
    std::string_view name;
    int value;
};

/// Specialise (through NAREI_ENUM) to give an enumeration's value names to scenes and dumps.
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::kEntries; };

/// Must be used at global scope.
#define NAREI_ENUM(E, ...)                                          \
    template <>                                                     \
    struct engine::EnumTraits<E> {                                  \
        static constexpr engine::EnumEntry kEntries[] = {__VA_ARGS__}; \
    }

template <class T>
class TypeInfo;

template <class T>
concept Describable = requires(TypeInfo<T>& t) { T::describe(t); };

namespace detail {
std::string demangle(const char* mangled);
/// The registered name of a C++ type, else its demangled name without namespaces.
std::string typeNameOf(std::type_index type, const char* mangled);
/// For a reference field of component type: the object itself when it is one, else its first
/// component that passes the test (scene files may point a component field at an object).
Object* componentOrSelf(Object* object, bool (*isType)(Object*));
const TypeDescriptor* descriptorFor(std::type_index type, const char* mangled, bool isComponent);
}  // namespace detail

template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
};
template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {
    using Element = U;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {
    using Element = U;
};
template <class T>
struct IsStdArray : std::false_type {};
template <class U, std::size_t N>
struct IsStdArray<std::array<U, N>> : std::true_type {
    using Element = U;
};

// -- Field codecs -----------------------------------------------------------------------------

// Their bodies need the whole JSON library, so they live in engine/core/field_codecs.hpp: included
// by the sources that define a type table, not by every header that names a type.
template <class T>
Json fieldToJson(const T& value, const ReferenceWriter& writer);
template <class T>
bool fieldFromJson(T& value, const Json& json, ReferenceReader& reader, std::string& error);

namespace detail {
/// Complete only where engine/core/field_codecs.hpp is included, so a table defined without the
/// codec bodies fails to compile instead of leaving their instances to the linker.
template <class T>
struct FieldCodecs;
template <class F>
concept CodecsInScope = requires { sizeof(FieldCodecs<F>); };
}  // namespace detail
/// The kind of value a field of type T holds, as discovery shows it.
template <class T>
std::string fieldTypeName();

template <class E>
std::string_view enumName(E value) {
    if constexpr (NamedEnum<E>) {
        for (const EnumEntry& e : EnumTraits<E>::kEntries) {
            if (e.value == static_cast<int>(value)) return e.name;
        }
    }
    return {};
}

template <class E>
bool enumFromName(std::string_view name, E& out) {
    if constexpr (NamedEnum<E>) {
        for (const EnumEntry& e : EnumTraits<E>::kEntries) {
            if (e.name == name) {
                out = static_cast<E>(e.value);
                return true;
            }
        }
    }
    return false;
}

// -- Descriptors --------------------------------------------------------------------------------

struct FieldInfo {
    std::string name;
    bool saveable = false;
    /// What the field holds, for discovery ("float", "list of ref Door"); called on demand, so a
    /// referenced type registered later is named by its registered name.
    std::string (*typeName)() = nullptr;
    std::function<Json(const void* self, const ReferenceWriter&)> get;
    std::function<bool(void* self, const Json&, ReferenceReader&, std::string& error)> set;
};

struct MethodInfo {
    std::string name;
    /// 0, 1 or 2; messages, delayed calls and events carry at most one value.
    int arity = 0;
    ValueKind argument = ValueKind::None;
    ValueKind secondArgument = ValueKind::None;
    /// Calls the method; false (with an error text) when the value cannot be given to it.
    std::function<bool(void* self, const Value&, std::string& error)> invoke;
    /// Calls a method of two arguments (null for the others).
    std::function<bool(void* self, const Value&, const Value&, std::string& error)> invokeTwo;
};

struct SequenceInfo {
    std::string name;
    ValueKind argument = ValueKind::None;
    std::function<bool(void* self, const Value&, Sequence& out, std::string& error)> create;
};

/// What the engine knows of one registered type.
class TypeDescriptor {
public:
    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    bool isComponent() const { return isComponent_; }
    /// Dense number in registration order (0, 1, 2...): an index into a system's per-type table.
    std::uint32_t index() const { return index_; }
    /// The lifecycle hooks the type overrides (every one for a type registered without its class).
    HookMask hooks() const { return hooks_; }

    const FieldInfo* field(std::string_view name) const;
    const MethodInfo* method(std::string_view name) const;
    const SequenceInfo* sequence(std::string_view name) const;
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<MethodInfo>& methods() const { return methods_; }
    const std::vector<SequenceInfo>& sequences() const { return sequences_; }

    /// Builds a component of this type; null for non-components and abstract types.
    std::unique_ptr<Component> create() const { return factory_ ? factory_() : nullptr; }
    /// The pointer that the accessors of this type expect, from a component of this type.
    void* self(Component* component) const { return toSelf_ ? toSelf_(component) : nullptr; }
    const void* self(const Component* component) const { return self(const_cast<Component*>(component)); }

private:
    template <class T>
    friend class TypeInfo;
    friend class TypeRegistry;
    std::string name_;
    std::type_index type_ = typeid(void);
    bool isComponent_ = false;
    std::uint32_t index_ = 0;
    HookMask hooks_ = kAllHooks;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<SequenceInfo> sequences_;
    std::function<std::unique_ptr<Component>()> factory_;
    void* (*toSelf_)(Component*) = nullptr;
};

/// The argument kinds a method or sequence reached by name can take: bool, an integer or an
/// enumeration (passed as int), float or double, std::string or std::string_view, Vector3, and a
/// handle or pointer to an engine object. Taken by value or by reference.
template <class P>
concept NamedArgument = std::is_same_v<std::remove_cvref_t<P>, bool> || std::is_integral_v<std::remove_cvref_t<P>> ||
                        std::is_enum_v<std::remove_cvref_t<P>> || std::is_floating_point_v<std::remove_cvref_t<P>> ||
                        std::is_same_v<std::remove_cvref_t<P>, std::string> ||
                        std::is_same_v<std::remove_cvref_t<P>, std::string_view> ||
                        std::is_same_v<std::remove_cvref_t<P>, Vector3> || IsRef<std::remove_cvref_t<P>>::value ||
                        (std::is_pointer_v<std::remove_cvref_t<P>> &&
                         std::is_base_of_v<Object, std::remove_pointer_t<std::remove_cvref_t<P>>>);

template <class P>
constexpr ValueKind argumentKind() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>) return ValueKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ValueKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ValueKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ValueKind::String;
    else if constexpr (std::is_same_v<D, Vector3>) return ValueKind::Vector;
    else if constexpr (IsRef<D>::value) return ValueKind::Object;
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>) return ValueKind::Object;
    else static_assert(sizeof(D) == 0, "unsupported argument type for a method reached by name");
}

/// Where a parameter's value is kept while the call runs (a view needs a string to look at).
template <class P>
using ArgumentStorage = std::conditional_t<std::is_same_v<std::remove_cvref_t<P>, std::string_view>, std::string,
                                           std::remove_cvref_t<P>>;

/// What a member function pointer is: its class, its parameters, and whether it is const.
template <class F>
struct MemberFunction;
#define NAREI_MEMBER_FUNCTION(QUALIFIERS)                          \
    template <class R, class C, class... A>                         \
    struct MemberFunction<R (C::*)(A...) QUALIFIERS> {              \
        using Class = C;                                            \
        using Result = R;                                           \
        using Arguments = std::tuple<A...>;                         \
        static constexpr std::size_t arity = sizeof...(A);          \
    };
NAREI_MEMBER_FUNCTION()
NAREI_MEMBER_FUNCTION(const)
NAREI_MEMBER_FUNCTION(noexcept)
NAREI_MEMBER_FUNCTION(const noexcept)
#undef NAREI_MEMBER_FUNCTION

/// Converts a Value to a parameter; false when it cannot.
template <class P>
bool argumentFromValue(const Value& v, ArgumentStorage<P>& out) {
    using D = ArgumentStorage<P>;
    if constexpr (std::is_same_v<D, bool>) return v.toBool(out);
    else if constexpr (std::is_integral_v<D>) {
        int i = 0;
        if (!v.toInt(i)) return false;
        out = static_cast<D>(i);
        return true;
    } else if constexpr (std::is_enum_v<D>) {
        int i = 0;
        if (!v.toInt(i)) return false;
        out = static_cast<D>(i);
        return true;
    } else if constexpr (std::is_floating_point_v<D>) {
        float f = 0;
        if (!v.toFloat(f)) return false;
        out = static_cast<D>(f);
        return true;
    } else if constexpr (std::is_same_v<D, std::string>) return v.toString(out);
    else if constexpr (std::is_same_v<D, Vector3>) return v.toVector(out);
    else if constexpr (IsRef<D>::value) {
        Ref<Object> r;
        if (!v.toObject(r)) return false;
        using U = typename IsRef<D>::Target;
        Object* o = r.get();
        U* u = o ? dynamic_cast<U*>(o) : nullptr;
        if (o && !u) u = dynamic_cast<U*>(detail::componentOrSelf(o, [](Object* x) { return dynamic_cast<U*>(x) != nullptr; }));
        if (o && !u) return false;
        out = Ref<U>(u);
        return true;
    } else if constexpr (std::is_pointer_v<D>) {
        Ref<Object> r;
        if (!v.toObject(r)) return false;
        using U = std::remove_pointer_t<D>;
        Object* o = r.get();
        U* u = o ? dynamic_cast<U*>(o) : nullptr;
        if (o && !u) return false;
        out = u;
        return true;
    }
    return false;
}

/// argumentFromValue with the reason when the value does not fit.
template <class P>
bool convertArgument(const Value& v, ArgumentStorage<P>& out, std::string& error) {
    if (argumentFromValue<P>(v, out)) return true;
    error = std::string("cannot pass ") + valueKindName(v.kind()) + " " + v.describe() + " as " +
            valueKindName(argumentKind<P>());
    return false;
}

/// The builder handed to `T::describe`.
template <class T>
class TypeInfo {
public:
    explicit TypeInfo(TypeDescriptor& d) : d_(d) {}

    /// Takes every field, method and sequence of an already described base type.
    template <class B>
    TypeInfo& base();

    template <class F>
    TypeInfo& field(std::string name, F T::*member) {
        addField(std::move(name), member, false);
        return *this;
    }
    /// A field that saves store and restore under its name.
    template <class F>
    TypeInfo& saveable(std::string name, F T::*member) {
        addField(std::move(name), member, true);
        return *this;
    }

    /// A field reached through a getter and a setter.
    template <class G, class S>
    TypeInfo& property(std::string name, G getter, S setter) {
        using F = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        static_assert(detail::CodecsInScope<F>, "a type table is defined where engine/core/field_codecs.hpp is included");
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = &fieldTypeName<F>;
        f.get = [getter](const void* self, const ReferenceWriter& w) {
            return fieldToJson<F>(std::invoke(getter, *static_cast<const T*>(self)), w);
        };
        f.set = [getter, setter](void* self, const Json& j, ReferenceReader& r, std::string& err) {
            F value = std::invoke(getter, *static_cast<const T*>(self));
            if (!fieldFromJson<F>(value, j, r, err)) return false;
            std::invoke(setter, *static_cast<T*>(self), value);
            return true;
        };
        replaceOrAdd(d_.fields_, std::move(f));
        return *this;
    }

    /// A member function of T or of one of its bases, const or noexcept or not, taking no
    /// argument, one, or two of the kinds NamedArgument lists. Messages, delayed calls and
    /// animation events carry one value at most, so two-argument methods are reached by scripts.
    template <class Fn>
    TypeInfo& method(std::string name, Fn fn) {
        using M = MemberFunction<Fn>;
        checkSignature<Fn, 2>();
        MethodInfo m;
        m.name = std::move(name);
        m.arity = static_cast<int>(M::arity);
        if constexpr (M::arity <= 1) {
            m.argument = argumentOf<M>();
            m.invoke = [fn](void* self, const Value& v, std::string& err) {
                return callWith<M>(v, err, [&](auto&&... arg) {
                    (static_cast<T*>(self)->*fn)(std::forward<decltype(arg)>(arg)...);
                });
            };
        } else {
            using P = std::tuple_element_t<0, typename M::Arguments>;
            using Q = std::tuple_element_t<1, typename M::Arguments>;
            m.argument = argumentKind<P>();
            m.secondArgument = argumentKind<Q>();
            m.invoke = [](void*, const Value&, std::string& err) {
                err = "takes two arguments, and one value cannot reach it";
                return false;
            };
            m.invokeTwo = [fn](void* self, const Value& v, const Value& w, std::string& err) {
                ArgumentStorage<P> first{};
                ArgumentStorage<Q> second{};
                if (!convertArgument<P>(v, first, err) || !convertArgument<Q>(w, second, err)) return false;
                (static_cast<T*>(self)->*fn)(first, second);
                return true;
            };
        }
        replaceOrAdd(d_.methods_, std::move(m));
        return *this;
    }

    /// A member coroutine of T (or a base) returning Sequence, with the arguments a method takes.
    template <class Fn>
    TypeInfo& sequence(std::string name, Fn fn) {
        using M = MemberFunction<Fn>;
        checkSignature<Fn>();
        static_assert(std::is_same_v<typename M::Result, Sequence>, "a sequence reached by name returns engine::Sequence");
        if constexpr (M::arity == 1) {
            using P = std::tuple_element_t<0, typename M::Arguments>;
            static_assert(!std::is_reference_v<P> && !std::is_same_v<std::remove_cv_t<P>, std::string_view>,
                          "a sequence keeps its argument across waits: take it by value (std::string, not a view "
                          "or a reference)");
        }
        SequenceInfo s;
        s.name = std::move(name);
        s.argument = argumentOf<M>();
        s.create = [fn](void* self, const Value& v, Sequence& out, std::string& err) {
            return callWith<M>(v, err, [&](auto&&... arg) {
                out = (static_cast<T*>(self)->*fn)(std::forward<decltype(arg)>(arg)...);
            });
        };
        replaceOrAdd(d_.sequences_, std::move(s));
        return *this;
    }

private:
    template <class Fn, std::size_t MaxArity = 1>
    static constexpr void checkSignature() {
        static_assert(std::is_member_function_pointer_v<Fn>, "register a member function: &Type::Method");
        using M = MemberFunction<Fn>;
        static_assert(std::is_base_of_v<typename M::Class, T>, "the member function belongs to another type");
        if constexpr (MaxArity == 1) static_assert(M::arity <= 1, "sequences reached by name take at most one argument");
        else static_assert(M::arity <= 2, "methods reached by name take at most two arguments");
        checkArguments(static_cast<typename M::Arguments*>(nullptr));
    }

    template <class... A>
    static constexpr void checkArguments(std::tuple<A...>*) {
        static_assert((NamedArgument<A> && ...),
                      "unsupported argument type for a method reached by name: take bool, an integer, an "
                      "enumeration, float, std::string, std::string_view, Vector3, Ref<T> or T* of an engine object");
    }

    template <class M>
    static constexpr ValueKind argumentOf() {
        if constexpr (M::arity == 0) return ValueKind::None;
        else return argumentKind<std::tuple_element_t<0, typename M::Arguments>>();
    }

    /// Converts the value to the parameter and makes the call; false with an error text when the
    /// value cannot be given. A method without a parameter ignores the value.
    template <class M, class Call>
    static bool callWith(const Value& v, std::string& err, Call&& call) {
        if constexpr (M::arity == 0) {
            call();
            return true;
        } else {
            using P = std::tuple_element_t<0, typename M::Arguments>;
            ArgumentStorage<P> arg{};
            if (!convertArgument<P>(v, arg, err)) return false;
            if constexpr (std::is_rvalue_reference_v<P>) call(std::move(arg));
            else call(arg);
            return true;
        }
    }

    template <class F>
    void addField(std::string name, F T::*member, bool saveable) {
        static_assert(detail::CodecsInScope<F>, "a type table is defined where engine/core/field_codecs.hpp is included");
        FieldInfo f;
        f.name = std::move(name);
        f.saveable = saveable;
        f.typeName = &fieldTypeName<F>;
        f.get = [member](const void* self, const ReferenceWriter& w) {
            return fieldToJson<F>(static_cast<const T*>(self)->*member, w);
        };
        f.set = [member](void* self, const Json& j, ReferenceReader& r, std::string& err) {
            return fieldFromJson<F>(static_cast<T*>(self)->*member, j, r, err);
        };
        replaceOrAdd(d_.fields_, std::move(f));
    }

    template <class Info>
    static void replaceOrAdd(std::vector<Info>& list, Info info) {
        for (Info& existing : list) {
            if (existing.name == info.name) {
                existing = std::move(info);
                return;
            }
        }
        list.push_back(std::move(info));
    }

    TypeDescriptor& d_;
};

/// Every registered type, by name and by C++ type.
class TypeRegistry {
public:
    /// Registers T under a name (describing it through T::describe when it has one). A name that
    /// another type holds is an error line; T is then reached by its C++ type only.
    template <class T>
    static const TypeDescriptor& add(std::string name);

    /// The descriptor of T, registering it under its C++ name the first time.
    template <class T>
    static const TypeDescriptor& get() {
        if (const TypeDescriptor* d = find(std::type_index(typeid(T)))) return *d;
        std::string n = detail::demangle(typeid(T).name());
        if (auto pos = n.rfind("::"); pos != std::string::npos) n = n.substr(pos + 2);
        return add<T>(std::move(n));
    }

    static const TypeDescriptor* find(std::string_view name);
    static const TypeDescriptor* find(std::type_index type);
    /// Every registered type, in registration order.
    static std::vector<const TypeDescriptor*> all();

private:
    static TypeDescriptor& insert(std::string name, std::type_index type);
};

template <class T>
const TypeDescriptor& TypeRegistry::add(std::string name) {
    if (const TypeDescriptor* existing = find(std::type_index(typeid(T)))) return *existing;
    TypeDescriptor& d = insert(std::move(name), std::type_index(typeid(T)));
    if constexpr (std::is_base_of_v<Component, T>) {
        d.isComponent_ = true;
        d.hooks_ = overriddenHooks<T>();
        d.toSelf_ = [](Component* c) -> void* { return static_cast<T*>(c); };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            d.factory_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
    }
    if constexpr (Describable<T>) {
        TypeInfo<T> info(d);
        T::describe(info);
    }
    return d;
}

template <class T>
template <class B>
TypeInfo<T>& TypeInfo<T>::base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeDescriptor& b = TypeRegistry::get<B>();
    for (const FieldInfo& bf : b.fields()) {
        FieldInfo f = bf;
        f.get = [g = bf.get](const void* self, const ReferenceWriter& w) {
            return g(static_cast<const B*>(static_cast<const T*>(self)), w);
        };
        f.set = [s = bf.set](void* self, const Json& j, ReferenceReader& r, std::string& e) {
            return s(static_cast<B*>(static_cast<T*>(self)), j, r, e);
        };
        replaceOrAdd(d_.fields_, std::move(f));
    }
    for (const MethodInfo& bm : b.methods()) {
        MethodInfo m = bm;
        m.invoke = [i = bm.invoke](void* self, const Value& v, std::string& e) {
            return i(static_cast<B*>(static_cast<T*>(self)), v, e);
        };
        if (bm.invokeTwo) {
            m.invokeTwo = [i = bm.invokeTwo](void* self, const Value& v, const Value& w, std::string& e) {
                return i(static_cast<B*>(static_cast<T*>(self)), v, w, e);
            };
        }
        replaceOrAdd(d_.methods_, std::move(m));
    }
    for (const SequenceInfo& bs : b.sequences()) {
        SequenceInfo s = bs;
        s.create = [c = bs.create](void* self, const Value& v, Sequence& out, std::string& e) {
            return c(static_cast<B*>(static_cast<T*>(self)), v, out, e);
        };
        replaceOrAdd(d_.sequences_, std::move(s));
    }
    return *this;
}

template <class T>
std::string fieldTypeName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_enum_v<T>) {
        std::string out = "enum " + detail::typeNameOf(typeid(T), typeid(T).name());
        if constexpr (NamedEnum<T>) {
            out += " (";
            bool first = true;
            for (const EnumEntry& e : EnumTraits<T>::kEntries) {
                out += (first ? "" : ", ") + std::string(e.name);
                first = false;
            }
            out += ")";
        }
        return out;
    } else if constexpr (std::is_integral_v<T>) return "int";
    else if constexpr (std::is_floating_point_v<T>) return "float";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, Vector2>) return "Vector2";
    else if constexpr (std::is_same_v<T, Vector3>) return "Vector3";
    else if constexpr (std::is_same_v<T, Vector4>) return "Vector4";
    else if constexpr (std::is_same_v<T, Quaternion>) return "Quaternion";
    else if constexpr (std::is_same_v<T, Color>) return "Color";
    else if constexpr (IsRef<T>::value) {
        using U = typename IsRef<T>::Target;
        return "ref " + detail::typeNameOf(typeid(U), typeid(U).name());
    } else if constexpr (IsSharedPtr<T>::value) {
        using U = typename IsSharedPtr<T>::Element;
        return "asset " + detail::typeNameOf(typeid(U), typeid(U).name());
    } else if constexpr (IsVector<T>::value) {
        return "list of " + fieldTypeName<typename IsVector<T>::Element>();
    } else if constexpr (IsStdArray<T>::value) {
        return "array of " + std::to_string(std::tuple_size_v<T>) + " " + fieldTypeName<typename IsStdArray<T>::Element>();
    } else if constexpr (Describable<T>) {
        return "record " + detail::typeNameOf(typeid(T), typeid(T).name());
    } else {
        return detail::typeNameOf(typeid(T), typeid(T).name());
    }
}

}  // namespace engine
