# bash completion of dorvane(1): options, folders after the options that take
# a folder, files elsewhere.
_dorvane() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local IFS=$'\n'
    case $prev in
        --out-dir | --csv | --svg)
            COMPREPLY=($(compgen -d -- "$cur"))
            return 0
            ;;
        --json | --html | --explain)  # a file (with --out-dir: a folder)
            COMPREPLY=($(compgen -f -- "$cur"))
            return 0
            ;;
        --explain-test)  # a test number
            COMPREPLY=()
            return 0
            ;;
        --test-type)
            COMPREPLY=($(compgen -W $'UU\nCU\nCD' -- "$cur"))
            return 0
            ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W $'--out-dir\n--csv\n--json\n--html\n--svg\n--test-type\n--explain\n--explain-test\n--strict\n-h\n--help\n--version' -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}
complete -o filenames -F _dorvane dorvane
