# Sourced by the soak scripts: `dictionary LANGUAGE` prints the path of the
# language's default dictionary under $share, as its language file names it.
dictionary() {
  local lnf=$share/languages/$1.lnf folder name
  folder=$(sed -n 's/^langue=//p' "$lnf" | tr -d '\r')
  name=$(sed -n 's/^maindic=//p' "$lnf" | tr -d '\r')
  echo "$share/Dictionaries/$folder/$name.mbd"
}
