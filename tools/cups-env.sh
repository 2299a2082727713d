# Sourced by the scripts that print: a running CUPS with two cups-pdf printers, "PDF" (the
# default) and "Proof", so a test can tell which one a dialog chose. Printed pages land as PDF
# files in $STUMPLINE_PRINT_DIR.
cups_sudo=""
[ "$(id -u)" -eq 0 ] || cups_sudo="sudo"
if ! pgrep -x cupsd >/dev/null; then
  $cups_sudo cupsd
  for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
fi
for printer in PDF Proof; do
  if ! lpstat -v "$printer" >/dev/null 2>&1; then
    $cups_sudo lpadmin -p "$printer" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
  fi
done
$cups_sudo lpadmin -d PDF
export STUMPLINE_PRINT_DIR="${HOME:-/root}/PDF"
mkdir -p "$STUMPLINE_PRINT_DIR"
