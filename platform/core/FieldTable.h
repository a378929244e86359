#pragma once
// A table of stored keys and the struct members they fill, so a struct read from settings or preferences is one
// row per field and one loop, not a line of copying per field.

namespace korvel {

/// One key and the member of `Owner` that its value goes to.
template <class Owner, class Value>
struct KeyField {
    const char* key;
    Value Owner::*member;
};

/// Fills the member of every row of `fields` with `read(row)`. A row is any struct with a `member`; tables that
/// carry more per key (a default, a group) use their own rows with the same loop.
template <class Owner, class Fields, class Read>
void readFields(Owner& owner, const Fields& fields, Read&& read) {
    for (const auto& field : fields) owner.*field.member = read(field);
}

} // namespace korvel
