# Sourced by the scripts that print: a running CUPS with two cups-pdf printers, "PDF" (the
# default) and "Proof", so a test can tell which one a dialog chose. Printed pages land as PDF
# files in $STUMPLINE_PRINT_DIR.
if ! pgrep -x cupsd >/dev/null; then
  cupsd
  for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
fi
for printer in PDF Proof; do
  if ! lpstat -v "$printer" >/dev/null 2>&1; then
    lpadmin -p "$printer" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
  fi
done
lpadmin -d PDF
export STUMPLINE_PRINT_DIR="${HOME:-/root}/PDF"
mkdir -p "$STUMPLINE_PRINT_DIR"
