# bash completion for stumpline. The commands and their options are read from the tool's own
# help, so a command added to the tool completes without a change here.

_stumpline_commands()
{
    "$1" --help 2>/dev/null | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p'
}

_stumpline_options()
{
    "$1" "$2" --help 2>/dev/null | grep -o -- '^  -[^ ]*\( [^ ]*\)\?' | grep -o -- '--\?[a-z][a-z-]*' | sort -u
}

_stumpline()
{
    local cur prev tool command word
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    tool=${COMP_WORDS[0]}
    command=
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        [[ $word != -* ]] && { command=$word; break; }
    done

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$(_stumpline_commands "$tool") --help --version" -- "$cur"))
        return
    fi
    case $command in
    help)
        COMPREPLY=($(compgen -W "$(_stumpline_commands "$tool")" -- "$cur"))
        return
        ;;
    esac
    case $prev in
    -o | --output)
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
        return
        ;;
    --page)
        COMPREPLY=($(compgen -W "all 1 2 3 4" -- "$cur"))
        return
        ;;
    --format)
        COMPREPLY=($(compgen -W "Test ODI T20 Hundred multi-day one-day" -- "$cur"))
        return
        ;;
    --gender)
        COMPREPLY=($(compgen -W "male female" -- "$cur"))
        return
        ;;
    -j | --jobs | --dpi)
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_stumpline_options "$tool" "$command")" -- "$cur"))
        return
    fi
    compopt -o filenames 2>/dev/null
    # A scoring's events for score; match files, Cricsheet's zip archives of them and the folders
    # that hold them for the rest.
    if [[ $command == score ]]; then
        COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.jsonl' -- "$cur"))
        return
    fi
    COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.@(pdb|PDB|json|JSON|zip|ZIP)' -- "$cur"))
}
complete -F _stumpline stumpline
